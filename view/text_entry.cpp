/*
 * Backs the view's typed-text entry. It holds the one prompt used to ask for text, maps letter
 * codes to text and line ends between forms, and reads pen numbers from pen names. typesetEntry
 * hands the text to a typesetter. hideWordForEdit takes a word off the page, parking its letters,
 * and returns where and with which pen the retyped text should start.
 */
#include "view/text_entry.h"

#include "model/pen.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <array>

namespace zenvok::view {

namespace {

TextEntryPrompt *&promptSlot()
{
    // Null until setTextEntryPrompt is called, so callers must handle a missing prompt.
    static TextEntryPrompt *prompt = nullptr;
    return prompt;
}

constexpr float kParked = 100000.0f;
constexpr int kFormAlone = 4;

} // namespace

void setTextEntryPrompt(TextEntryPrompt *prompt)
{
    promptSlot() = prompt;
}

TextEntryPrompt *textEntryPrompt()
{
    return promptSlot();
}

QString LetterToText(int code)
{
    // Listed codes pass through unchanged, four other codes all map to one shared code, and any
    // other code yields empty text, which wordText then drops.
    const bool same = code == 0x0622 || code == 0x0627 || code == 0x0628 || (code >= 0x062A && code <= 0x063A) ||
                      code == 0x0641 || code == 0x0642 || (code >= 0x0644 && code <= 0x0648) || code == 0x067E ||
                      code == 0x0686 || code == 0x0698 || code == 0x06A9 || code == 0x06AF;
    if (same)
        return QString(QChar(static_cast<char16_t>(code)));
    if (code == 0x0626 || code == 0x0649 || code == 0x064A || code == 0x06CC)
        return QString(QChar(u'\u06CC'));
    return {};
}

QString toCrLf(const QString &text)
{
    QString out = text;
    // Existing pairs are first reduced to bare line feeds so that they are not doubled. For
    // example, "a\r\nb\nc" becomes "a\r\nb\r\nc".
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

QString fromCrLf(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

int entryPen(const QString &penName)
{
    return penIndexFromName(penName).value_or(0);
}

void typesetEntry(TypesetHost &host, const QString &text, int pen)
{
    // The view reads QString's own UTF-16 buffer without copying, so the text must outlive the
    // call.
    const std::u16string_view utf16(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()));
    if (pen == penIndex(Pen::Pen10))
        typeset::TypesetTextPen10(host, utf16);
    else
        typeset::TypesetText(host, utf16, pen);
}

std::optional<int> penIndexFromName(const QString &name)
{
    std::optional<int> pen;
    // The last digit found wins, so "Pen 23" gives 2. A name with no digit from 1 to 9 gives no
    // pen.
    for (int k = 1; k <= 9; ++k)
        if (name.contains(QString::number(k)))
            pen = k - 1;
    // "10" also contains "1", which set 0 above, so this override is what yields 9.
    if (name.contains(QStringLiteral("10")))
        pen = 9;
    return pen;
}

int wordIndexAt(const Page &page, QPoint logical)
{
    const float x = static_cast<float>(logical.x());
    const float y = static_cast<float>(logical.y());
    for (const auto &word : page) {
        if (!word)
            continue;
        for (const auto &letter : word->m_arLetters) {
            if (!letter || letter->m_bLocked || letter->m_bDeleted)
                continue;
            // Edges are exclusive, and the first matching letter in page order decides. Its stored
            // word index is returned, not the word's position in the page.
            if (x > letter->m_fX && x < letter->m_fX + letter->m_metrics.m_width && y > letter->m_fY &&
                y < letter->m_fY + letter->m_metrics.m_height)
                return letter->m_nWordIndex;
        }
    }
    return -1;
}

QString wordText(const Word &word)
{
    QString text;
    for (const auto &letter : word.m_arLetters)
        if (letter && !letter->m_bLocked && !letter->m_bDeleted)
            text += LetterToText(letter->m_nChar);
    return text;
}

HiddenWord hideWordForEdit(Page &page, int wordIndex)
{
    Word &word = page.edit(wordIndex);
    HiddenWord hidden;
    const int count = word.letterCount();
    // The pen of the last non-null letter is taken.
    for (const auto &letter : word.m_arLetters)
        if (letter)
            hidden.pen = letter->m_nPen;

    float advance = 0.0f;
    for (auto &letter : word.m_arLetters) {
        // Only letters whose stored word index matches are hidden and measured.
        if (!letter || letter->m_nWordIndex != wordIndex)
            continue;
        // An alone letter starts the insertion point at its origin less its entry offset.
        // Otherwise the first letter's advance is added to the last letter's x. A later letter in
        // the array overrides an earlier one.
        if (letter->m_nForm == kFormAlone) {
            hidden.insertX = letter->m_fX - letter->m_metrics.m_entryX;
            hidden.insertY = letter->m_fY - letter->m_metrics.m_entryY;
            hidden.insertSet = true;
        } else {
            if (letter->m_nIndexInWord == 0)
                advance = letter->m_fAdvance;
            if (letter->m_nIndexInWord == count - 1) {
                hidden.insertX = advance + letter->m_fX;
                hidden.insertY = letter->m_fY - letter->m_metrics.m_entryY;
                hidden.insertSet = true;
            }
        }
        // The letter and its secondary glyph are parked far off the page, where the selection and
        // word bounds leave them out.
        letter->m_bDeleted = true;
        letter->m_fX = kParked;
        letter->m_fY = kParked;
        letter->m_fSecondaryX = kParked;
        letter->m_fSecondaryY = kParked;
    }
    return hidden;
}

} // namespace zenvok::view
