// The typesetting members of the editing view: each hands the typed text to
// its engine, which works on the view through TypesetHost.
#include "typeset/segment_text.h"
#include "typeset/select_glyph.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"
#include "view/my_view.h"

namespace {

std::u16string_view utf16(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size())};
}

} // namespace

void CMyView::TypesetText(const QString &text, int pen)
{
    zenvok::typeset::TypesetText(*this, utf16(text), pen);
}

void CMyView::TypesetTextPen10(const QString &text)
{
    zenvok::typeset::TypesetTextPen10(*this, utf16(text));
}

void CMyView::SegmentText(const QString &text, int pen)
{
    zenvok::typeset::SegmentText(*this, utf16(text), pen);
}

GlyphId CMyView::SelectGlyph(int ch, int form, bool &hasAlternates, int nextCh, int prevCh, int wordLen, int nextForm,
                             int pen)
{
    return zenvok::typeset::SelectGlyph(ch, form, hasAlternates, nextCh, prevCh, wordLen, nextForm, pen);
}
