#include "legibility.h"

#include "glyph_ink.h"

#include "catalogue/glyph_catalogue.h"
#include "metrics/glyph_metrics_lookup.h"
#include "tools/glyphgen/font_face.h"
#include "tools/glyphgen/pen_faces.h"
#include "typeset/character_classes.h"
#include "typeset/pair_toggle.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <optional>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace glyphset {

using zenvok::catalogue::ImageTable;
using zenvok::glyphgen::Box;
using zenvok::glyphgen::FontFace;

namespace {

std::string wordText(const Word &word)
{
    QString text;
    for (const auto &l : word.m_arLetters)
        text += QChar(char16_t(l->m_nChar));
    return text.toStdString();
}

const FontFace &faceOf(int pen)
{
    static std::map<int, std::unique_ptr<FontFace>> faces;
    auto &face = faces[pen];
    if (!face)
        face = std::make_unique<FontFace>(zenvok::glyphgen::penFace(pen).file);
    return *face;
}

// The ink box of a shaped run's glyphs, in font units (y up).
Box shapedInk(const FontFace &face, const std::vector<zenvok::glyphgen::ShapedGlyph> &glyphs)
{
    Box box;
    for (const auto &g : glyphs) {
        zenvok::glyphgen::Outline o = face.outline(g.gid);
        zenvok::glyphgen::translate(o, g.x, g.y);
        const Box b = zenvok::glyphgen::boxOf(o);
        if (!b.empty)
            box.add(b);
    }
    return box;
}

// Two glyphs drawn into a square around their join, at a zoom: the ink of
// the first reaches the ink of the second through pixels that read as ink
// (at least five eighths covered), so no light seam runs between them.
bool joinedAt(ImageTable &table, GlyphId a, const QRectF &boxA, GlyphId b, const QRectF &boxB, QPointF join,
              double zoom, double radius)
{
    const int side = 2 * int(std::ceil(radius * zoom)) + 1;
    const QPointF corner = join * zoom - QPointF(side / 2.0, side / 2.0);
    auto draw = [&](QImage &image, GlyphId glyph, const QRectF &box) {
        QPainter painter(&image);
        painter.translate(-corner);
        painter.scale(zoom, zoom);
        table.draw(glyph, painter, box);
    };
    QImage inkA(side, side, QImage::Format_ARGB32_Premultiplied), inkB = inkA;
    inkA.fill(Qt::transparent);
    inkB.fill(Qt::transparent);
    draw(inkA, a, boxA);
    draw(inkB, b, boxB);
    QImage page(side, side, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    draw(page, a, boxA);
    draw(page, b, boxB);
    auto alpha = [](const QImage &i, int x, int y) { return qAlpha(i.pixel(x, y)); };
    std::vector<char> seen(size_t(side * side), 0);
    std::vector<QPoint> todo;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (alpha(inkA, x, y) >= 200 && alpha(inkB, x, y) >= 200)
                return true;  // the two overlap
            if (alpha(inkA, x, y) >= 200) {
                seen[size_t(y * side + x)] = 1;
                todo.emplace_back(x, y);
            }
        }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (alpha(inkB, p.x(), p.y()) >= 200)
            return true;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (q.x() < 0 || q.y() < 0 || q.x() >= side || q.y() >= side || seen[size_t(q.y() * side + q.x())])
                continue;
            seen[size_t(q.y() * side + q.x())] = 1;
            if (qGray(page.pixel(q)) <= 96)
                todo.push_back(q);
        }
    }
    return false;
}

// Plain and lengthened drawings of a pen: pen 7's "-ksh" and "-long"
// drawings beside the drawing of the same name without that part, and pen
// 10's kashida drawings beside the drawings they lengthen.
std::vector<std::pair<GlyphId, GlyphId>> lengthenedPairs(int pen)
{
    std::vector<std::pair<GlyphId, GlyphId>> pairs;
    for (const auto &e : zenvok::catalogue::penEntries(pen)) {
        if (pen == 9) {
            if (const auto k = zenvok::typeset::pairtoggle::KashidaOfLetter(e.glyph))
                pairs.emplace_back(e.glyph, *k);
            continue;
        }
        std::string name = e.fileName;
        for (const std::string part : {"-ksh", "-long"}) {
            const size_t at = name.find(part);
            if (at == std::string::npos)
                continue;
            const std::string plain = name.substr(0, at) + name.substr(at + part.size());
            if (const auto *p = zenvok::catalogue::findByFile(e.folder, plain))
                pairs.emplace_back(p->glyph, e.glyph);
        }
    }
    return pairs;
}

double inkWidth(ImageTable &table, GlyphId glyph, float scale)
{
    const GlyphMetrics m = zenvok::metrics::GetGlyphMetrics(glyph, scale);
    return inkBox(alone(table, glyph, QRectF(0, 0, m.m_width, m.m_height))).width();
}

// Whether the typesetter sets a typed character as a letter of its page: it
// skips the half-space between the parts of a word (ثانیه‌ها) as it skips
// a blank, so neither counts when the typed words are matched to pieces.
bool setAsLetter(char32_t c)
{
    return c != U' ' && !(c <= 0xFFFF && zenvok::typeset::isSkipped(char16_t(c)));
}

// The typed word at an index of a line, as UTF-8.
std::string typedWord(const std::u32string &line, size_t index)
{
    const QStringList words = QString::fromStdU32String(line).split(u' ', Qt::SkipEmptyParts);
    return index < size_t(words.size()) ? words[qsizetype(index)].toStdString() : std::string();
}

// Kaf's and gaf's mark is their top stroke (pen 10 draws it apart), which
// leans out over the letter before them as in the face: no reader takes it
// for punctuation.
bool strokeOfKaf(const Letter &l)
{
    return l.m_nChar == 0x0643 || l.m_nChar == 0x06A9 || l.m_nChar == 0x06AF;
}

// A run of shaped glyphs drawn at a number of pixels per font unit.
WordInk faceInk(const FontFace &face, const std::vector<zenvok::glyphgen::ShapedGlyph> &glyphs, double scale)
{
    QPainterPath path;
    for (const auto &g : glyphs)
        for (const auto &contour : face.outline(g.gid)) {
            for (size_t i = 0; i < contour.size(); ++i) {
                const QPointF p((contour[i].x + g.x) * scale, -(contour[i].y + g.y) * scale);
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            path.closeSubpath();
        }
    path.setFillRule(Qt::WindingFill);
    WordInk word;
    if (path.isEmpty())
        return word;
    Ink ink;
    const QRect area = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    ink.origin = area.topLeft();
    ink.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.image.fill(Qt::transparent);
    QPainter painter(&ink.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-ink.origin);
    painter.fillPath(path, Qt::black);
    painter.end();
    word.add(ink);
    return word;
}

bool isDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// A full stop, comma or colon between two digits belongs to the number.
bool isNumberSeparator(char32_t c)
{
    return c == U'.' || c == U',' || c == U':' || c == 0x060C;
}

// A line of the face as a reader sees it. The face shapes the typed text
// right to left with no bidi step, as hb-view does, so a number would come out
// last digit leftmost; each number (its digits and the separators between
// them) goes in turned round, as the typesetter turns it, and every glyph keeps the cluster of its character in
// the typed line.
std::vector<zenvok::glyphgen::ShapedGlyph> shapeInReadingOrder(const FontFace &face, const std::u32string &text)
{
    std::u32string shaped = text;
    std::vector<unsigned> typedAt(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        typedAt[i] = unsigned(i);
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size()
               && (isDigit(text[end])
                   || (end > i && end + 1 < text.size() && isNumberSeparator(text[end]) && isDigit(text[end + 1]))))
            ++end;
        std::reverse(shaped.begin() + long(i), shaped.begin() + long(end));
        std::reverse(typedAt.begin() + long(i), typedAt.begin() + long(end));
        i = std::max(end, i + 1);
    }
    std::vector<zenvok::glyphgen::ShapedGlyph> glyphs = face.shape(shaped);
    for (auto &g : glyphs)
        if (g.cluster < typedAt.size())
            g.cluster = typedAt[g.cluster];
    return glyphs;
}

// The gaps between the pieces of each typed word of a line (a non-joining
// letter splits them), less the face's own gaps between the same letters,
// in pixels. `piecesOf` holds the page pieces of each typed word.
std::vector<double> pieceGapExcess(const FontFace &face, const std::u32string &text, const Page &page,
                                   const std::vector<std::vector<size_t>> &piecesOf, const std::vector<WordInk> &ours,
                                   double pixelsPerUnit)
{
    // The face's glyphs of each piece: the pieces' letters, in order, make up the text's words.
    std::vector<std::vector<zenvok::glyphgen::ShapedGlyph>> facePieces;
    std::vector<int> pieceOfChar(text.size(), -1);
    size_t i = 0;
    for (const auto &pieces : piecesOf)
        for (size_t p : pieces) {
            facePieces.emplace_back();
            for (int n = 0; n < page[p]->letterCount() && i < text.size(); ++i)
                if (setAsLetter(text[i])) {
                    pieceOfChar[i] = int(facePieces.size()) - 1;
                    ++n;
                }
        }
    for (const auto &g : shapeInReadingOrder(face, text))
        if (g.cluster < text.size() && pieceOfChar[g.cluster] >= 0)
            facePieces[size_t(pieceOfChar[g.cluster])].push_back(g);
    std::vector<double> excess;
    size_t f = 0;
    for (const auto &pieces : piecesOf) {
        for (size_t k = 0; k + 1 < pieces.size(); ++k) {
            const auto here = gapBetween(ours[pieces[k]], ours[pieces[k + 1]]);
            const auto faces = gapBetween(faceInk(face, facePieces[f + k], pixelsPerUnit),
                                          faceInk(face, facePieces[f + k + 1], pixelsPerUnit));
            if (here && faces)
                excess.push_back(double(*here - *faces));
        }
        f += pieces.size();
    }
    return excess;
}

} // namespace

void WordInk::add(const Ink &ink)
{
    for (const QPoint &p : inkedPixels(ink)) {
        auto [it, fresh] = rows.try_emplace(p.y(), p.x(), p.x());
        it->second.first = std::min(it->second.first, p.x());
        it->second.second = std::max(it->second.second, p.x());
    }
}

void WordInk::add(const WordInk &other)
{
    for (const auto &[y, span] : other.rows) {
        auto [it, fresh] = rows.try_emplace(y, span);
        it->second.first = std::min(it->second.first, span.first);
        it->second.second = std::max(it->second.second, span.second);
    }
}

// Each row's outermost ink stands for the row: the right word's leftmost
// pixel against every row's rightmost pixel of the left word, so a stroke
// leaning over the next word's head, or a tail passing under it, is measured
// where it comes nearest, as a reader sees it, not only level with it.
std::optional<double> gapBetween(const WordInk &right, const WordInk &left)
{
    if (right.rows.empty() || left.rows.empty())
        return std::nullopt;
    double best = INFINITY;
    for (const auto &[y, span] : right.rows)
        for (const auto &[v, other] : left.rows) {
            const double down = std::max(0, std::abs(y - v) - 1);
            if (down >= best)
                continue;
            const double across = std::max(0, span.first - other.second - 1);
            best = std::min(best, std::hypot(across, down));
        }
    return best;
}

std::optional<double> besideItsWord(const WordInk &letters, const QRect &mark)
{
    if (mark.isEmpty() || letters.rows.empty())
        return std::nullopt;
    int left = INT_MAX, right = INT_MIN, rowsLeft = INT_MAX, rowsRight = INT_MIN;
    for (const auto &[y, span] : letters.rows) {
        left = std::min(left, span.first);
        right = std::max(right, span.second);
        if (y >= mark.top() && y <= mark.bottom()) {
            rowsLeft = std::min(rowsLeft, span.first);
            rowsRight = std::max(rowsRight, span.second);
        }
    }
    const double centre = (mark.left() + mark.right() + 1) / 2.0;
    if (rowsLeft > rowsRight || (centre <= right + 1 && centre >= left))
        return std::nullopt;
    // The white columns between the mark and the word's ink beside it, in
    // its rows, and the white rows between it and the word's ink over or
    // under it, in its columns. Out past the whole word, a row's ink reaches
    // into the mark's columns only with its outer pixel on the mark's side.
    const bool outRight = centre > right + 1;
    int besideGap = INT_MAX, overGap = INT_MAX;
    for (const auto &[y, span] : letters.rows) {
        const int edge = outRight ? span.second : span.first;
        if (y >= mark.top() && y <= mark.bottom())
            besideGap = std::min(besideGap, std::max(0, outRight ? mark.left() - edge - 1 : edge - mark.right() - 1));
        else if (edge >= mark.left() && edge <= mark.right())
            overGap = std::min(overGap, y < mark.top() ? mark.top() - y - 1 : y - mark.bottom() - 1);
    }
    if (overGap < besideGap)
        return std::nullopt;
    return std::max(centre - (rowsRight + 1), rowsLeft - centre);
}

namespace {

std::vector<std::u16string> readLines(const QString &path)
{
    std::vector<std::u16string> result;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
            if (!line.trimmed().isEmpty())
                result.push_back(line.trimmed().toStdU16String());
    return result;
}

} // namespace

const std::vector<std::u16string> &persianSample()
{
    // ZENVOK_LEGIBILITY_SAMPLE names another text to measure instead, to
    // see whether what holds on the sample holds on text nobody here typed.
    static const std::vector<std::u16string> lines = readLines(
        qEnvironmentVariableIsSet("ZENVOK_LEGIBILITY_SAMPLE")
            ? qEnvironmentVariable("ZENVOK_LEGIBILITY_SAMPLE")
            : QStringLiteral(ZENVOK_SOURCE_DIR "/tests/glyphset/persian_sample.txt"));
    return lines;
}

const std::vector<std::u16string> &persianProse()
{
    static const std::vector<std::u16string> lines =
        readLines(QStringLiteral(ZENVOK_SOURCE_DIR "/tests/glyphset/persian_prose.txt"));
    return lines;
}

std::vector<size_t> typesetLines(FakeTypesetHost &host, int pen, const std::vector<std::u16string> &lines)
{
    host.m_selectorIndex = 2;  // word size 0.03: a line of the sample fits the page
    std::vector<size_t> starts;
    for (size_t line = 0; line < lines.size(); ++line) {
        starts.push_back(host.m_page.size());
        host.m_insertX = kSampleRight;
        host.m_insertY = kSampleFirstBaseline + float(line) * kSampleLineHeight;
        if (pen == 9)
            zenvok::typeset::TypesetTextPen10(host, lines[line]);
        else
            zenvok::typeset::TypesetText(host, lines[line], pen);
    }
    return starts;
}

QImage drawPage(const Page &page, ImageTable &table, int height, double zoom)
{
    QImage image(int(kSampleWidth * zoom), int(height * zoom), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    for (const auto &word : page)
        for (const auto &l : word->m_arLetters) {
            if (!drawn(*l))
                continue;
            table.draw(l->m_nGlyph, painter, letterBox(*l));
            if (markShown(*l))
                table.draw(l->m_nSecondaryGlyph, painter, markBox(*l));
        }
    return image;
}

double alefHeight(const FakeTypesetHost &host, int pen) { return (pen == 9 ? 4100.0 : 3833.0) * host.m_scale; }

double faceInkHeight(int pen, const std::u32string &text)
{
    const FontFace &face = faceOf(pen);
    return shapedInk(face, face.shape(text)).height();
}

double faceInkWidth(int pen, const std::u32string &text)
{
    const FontFace &face = faceOf(pen);
    return shapedInk(face, face.shape(text)).width();
}

double faceAlefHeight(int pen) { return faceInkHeight(pen, U"\u0627"); }

double faceInkDepth(int pen, const std::u32string &text)
{
    const FontFace &face = faceOf(pen);
    return -shapedInk(face, face.shape(text)).bottom;
}

QSizeF faceLetterInkSize(int pen, const std::u32string &text, unsigned letter)
{
    const FontFace &face = faceOf(pen);
    std::vector<zenvok::glyphgen::ShapedGlyph> glyphs = face.shape(text);
    std::erase_if(glyphs, [&](const auto &g) { return g.mark || g.cluster != letter; });
    const Box ink = shapedInk(face, glyphs);
    return QSizeF(ink.width(), ink.height());
}

double faceHeadInkHeight(int pen, const std::u32string &text, double share)
{
    const FontFace &face = faceOf(pen);
    zenvok::glyphgen::Outline ink;
    for (const auto &g : face.shape(text))
        if (!g.mark && g.advance > 0 && g.cluster == 0) {
            zenvok::glyphgen::Outline o = face.outline(g.gid);
            zenvok::glyphgen::translate(o, g.x, g.y);
            zenvok::glyphgen::append(ink, o);
        }
    const Box box = zenvok::glyphgen::boxOf(ink);
    double top = box.bottom, bottom = box.top;
    for (double x = box.right - share * box.width(); x <= box.right; x += box.width() / 200)
        for (const auto &[low, high] : zenvok::glyphgen::inkIntervalsAt(ink, x)) {
            top = std::max(top, high);
            bottom = std::min(bottom, low);
        }
    return std::max(0.0, top - bottom);
}

zenvok::glyphgen::Outline faceLetterOutline(int pen, const std::u32string &text, size_t index, bool withMarks)
{
    const FontFace &face = faceOf(pen);
    zenvok::glyphgen::Outline ink;
    for (const auto &g : face.shape(text))
        if ((withMarks || !g.mark) && g.cluster == index) {
            zenvok::glyphgen::Outline o = face.outline(g.gid);
            zenvok::glyphgen::translate(o, g.x, g.y);
            zenvok::glyphgen::append(ink, o);
        }
    return ink;
}

double faceLetterInkHeight(int pen, const std::u32string &text, size_t index)
{
    const zenvok::glyphgen::Outline ink = faceLetterOutline(pen, text, index);
    const Box box = zenvok::glyphgen::boxOf(ink);
    return box.empty ? 0.0 : box.height();
}

double faceLetterWidthAbove(int pen, const std::u32string &text, size_t index, double above)
{
    zenvok::glyphgen::Outline ink = faceLetterOutline(pen, text, index);
    const Box box = zenvok::glyphgen::boxOf(ink);
    // Rows of the ink, from its outline turned on its side.
    for (zenvok::glyphgen::Contour &c : ink)
        for (zenvok::glyphgen::Point &p : c)
            std::swap(p.x, p.y);
    double widest = 0;
    for (double y = box.bottom + above; y <= box.top; y += box.height() / 200) {
        double left = INFINITY, right = -INFINITY;
        for (const auto &[low, high] : zenvok::glyphgen::inkIntervalsAt(ink, y)) {
            left = std::min(left, low);
            right = std::max(right, high);
        }
        widest = std::max(widest, right - left);
    }
    return widest;
}

Legibility measureLegibility(const FakeTypesetHost &host, int pen, const std::vector<std::u16string> &lines,
                             const std::vector<size_t> &lineStarts, ImageTable &table)
{
    Legibility r;
    std::ostringstream misses;
    const double alef = alefHeight(host, pen);
    const std::string who = "pen " + std::to_string(pen + 1) + " ";

    // Marks and joins, word by word.
    std::map<GlyphId, QRectF> drawings;
    std::vector<WordInk> words;
    for (const auto &word : host.m_page) {
        WordInk w;
        WordInk letters;                                          // the word's letter ink, marks left out
        std::vector<std::pair<QRect, const Letter *>> wordMarks;  // each shown mark's ink and its letter
        const int n = word->letterCount();
        for (int k = 0; k < n; ++k) {
            const Letter &l = word->letterAt(k);
            if (!drawn(l))
                continue;
            drawings.emplace(l.m_nGlyph, letterBox(l));
            const Ink own = alone(table, l.m_nGlyph, letterBox(l));
            w.add(own);
            // A reader sees all of a letter's ink, also the strokes its
            // drawing paints far out of its box.
            const int reach = int(std::ceil(std::max(letterBox(l).width(), letterBox(l).height())));
            const Ink whole = alone(table, l.m_nGlyph, letterBox(l), reach);
            letters.add(whole);
            if (markShown(l)) {
                ++r.marks;
                const Ink markInk = alone(table, l.m_nSecondaryGlyph, markBox(l));
                const QRect mark = inkBox(markInk);
                w.add(markInk);
                wordMarks.emplace_back(mark, &l);
                const double d = distanceTo(inkedPixels(whole), mark) / alef;
                if (d > kMarkReach) {
                    ++r.floatingMarks;
                    misses << who << wordText(*word) << ": mark " << l.m_nSecondaryGlyph << " of glyph " << l.m_nGlyph
                           << " stands " << std::lround(d * 100) / 100.0 << " alef from its letter\n";
                }
            }
            // The letter after this one (to its left) hangs on its exit point.
            if (k + 1 < n && (l.m_nForm == FormStart || l.m_nForm == FormMiddle)) {
                const Letter &next = word->letterAt(k + 1);
                if (!drawn(next) || (next.m_nForm != FormMiddle && next.m_nForm != FormEnd))
                    continue;
                ++r.joins;
                const QPointF join(next.m_fX + next.m_metrics.m_exitX, next.m_fY + next.m_metrics.m_exitY);
                const double radius = 0.12 * alef;
                const bool screen = joinedAt(table, l.m_nGlyph, letterBox(l), next.m_nGlyph, letterBox(next), join, 1.0,
                                             radius);
                const bool exported = joinedAt(table, l.m_nGlyph, letterBox(l), next.m_nGlyph, letterBox(next), join,
                                               kExportZoom, radius);
                if (!screen || !exported) {
                    ++r.brokenJoins;
                    misses << who << wordText(*word) << ": join " << l.m_nGlyph << "/" << next.m_nGlyph
                           << (screen ? " shows a seam in the export picture" : " is open on screen") << "\n";
                }
            }
        }
        for (const auto &[mark, l] : wordMarks)
            if (const auto out = strokeOfKaf(*l) ? std::nullopt : besideItsWord(letters, mark);
                out && *out > kMarkOutside * mark.width()) {
                ++r.outsideMarks;
                misses << who << wordText(*word) << ": mark " << l->m_nSecondaryGlyph << " of glyph " << l->m_nGlyph
                       << " stands " << std::lround(100 * *out / alef) / 100.0 << " alef beside its word\n";
            }
        words.push_back(std::move(w));
    }

    // Drawings that leave their boxes half empty.
    for (const auto &[glyph, box] : drawings) {
        ++r.drawings;
        const QRectF ink = QRectF(inkBox(alone(table, glyph, box))).intersected(box);
        const double across = ink.width() / box.width(), down = ink.height() / box.height();
        if (across < kLeastFill || down < kLeastFill) {
            ++r.underFilled;
            misses << who << "glyph " << glyph << " fills " << std::lround(across * 100) << "% of its box's width and "
                   << std::lround(down * 100) << "% of its height\n";
        }
    }

    // Word gaps against the face's own, line by line.
    const FontFace &face = faceOf(pen);
    const double pixelsPerUnit = alef / faceAlefHeight(pen);
    std::vector<double> ratios, pieceExcess;
    for (size_t line = 0; line < lines.size(); ++line) {
        const size_t first = lineStarts[line];
        const size_t end = line + 1 < lines.size() ? lineStarts[line + 1] : words.size();
        std::u32string text = QString::fromStdU16String(lines[line]).toStdU32String();
        std::vector<int> wordOf(text.size(), -1);
        std::vector<size_t> letters;  // letters of each typed word
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U' ')
                continue;
            if (i == 0 || text[i - 1] == U' ')
                letters.push_back(0);
            if (!setAsLetter(text[i]))
                continue;
            ++letters.back();
            wordOf[i] = int(letters.size()) - 1;
        }
        const int count = int(letters.size());
        // The typesetter sets a word as pieces that each join within: their
        // letters, in order, make up the typed words.
        std::vector<WordInk> ours(letters.size());
        std::vector<std::vector<size_t>> piecesOf(letters.size());  // page pieces of each typed word
        size_t piece = first;
        for (size_t w = 0; w < letters.size() && piece < end; ++w)
            for (size_t n = 0; piece < end && n < letters[w]; ++piece) {
                n += size_t(host.m_page[piece]->letterCount());
                ours[w].add(words[piece]);
                piecesOf[w].push_back(piece);
            }
        if (piece != end) {
            misses << who << "line " << line + 1 << " sets its words as other pieces than typed\n";
            continue;
        }
        std::vector<std::vector<zenvok::glyphgen::ShapedGlyph>> faceWords(static_cast<size_t>(count));
        for (const auto &g : shapeInReadingOrder(face, text))
            if (g.cluster < text.size() && wordOf[g.cluster] >= 0)
                faceWords[size_t(wordOf[g.cluster])].push_back(g);
        std::vector<WordInk> theirs;
        for (const auto &glyphs : faceWords)
            theirs.push_back(faceInk(face, glyphs, pixelsPerUnit));
        for (double excess : pieceGapExcess(face, text, host.m_page, piecesOf, words, pixelsPerUnit))
            pieceExcess.push_back(excess / alef);
        for (int w = 0; w + 1 < count; ++w) {
            const auto here = gapBetween(ours[size_t(w)], ours[size_t(w) + 1]);
            const auto faces = gapBetween(theirs[size_t(w)], theirs[size_t(w) + 1]);
            if (!here || !faces || *faces <= 0)
                continue;
            const double ratio = double(*here) / double(*faces);
            ++r.gaps;
            ratios.push_back(ratio);
            if (ratio < kLeastGapRatio) {
                ++r.narrowGaps;
                misses << who << "gap before word " << w + 2 << " of line " << line + 1 << " (\""
                       << typedWord(text, size_t(w)) << "\" to \"" << typedWord(text, size_t(w) + 1) << "\") is "
                       << std::lround(ratio * 100) << "% of the face's (" << std::lround(100 * *here / alef)
                       << " against " << std::lround(100 * *faces / alef) << " hundredths of an alef)\n";
            }
        }
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        r.medianGapRatio = ratios[ratios.size() / 2];
        r.leastGapRatio = ratios.front();
    }
    r.pieceGaps = int(pieceExcess.size());
    if (!pieceExcess.empty()) {
        std::sort(pieceExcess.begin(), pieceExcess.end());
        r.medianPieceExcess = pieceExcess[pieceExcess.size() / 2];
        r.mostPieceExcess = pieceExcess.back();
    }

    // Lengthened drawings against their plain ones.
    for (const auto &[plain, longer] : lengthenedPairs(pen)) {
        ++r.lengthened;
        const double a = inkWidth(table, plain, host.m_scale), b = inkWidth(table, longer, host.m_scale);
        if (b < kLengthening * a) {
            ++r.shortLengthened;
            misses << who << "lengthened glyph " << longer << " is " << std::lround(100 * b / std::max(a, 1.0))
                   << "% of the width of " << plain << "\n";
        }
    }
    r.misses = misses.str();
    return r;
}

} // namespace glyphset
