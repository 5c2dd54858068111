#pragma once
// How legible a pen sets Persian, measured on the page the typesetter makes
// from a sample with the generated glyph set, against the pen's own face
// shaped by HarfBuzz. The same thresholds hold for every pen and every row.
#include "catalogue/image_table.h"
#include "glyph_ink.h"
#include "test_support/fake_typeset_host.h"
#include "tools/glyphgen/outline.h"

#include <QRect>
#include <QSizeF>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glyphset {

// Every mark stands within this many alef heights of its own letter's ink.
constexpr double kMarkReach = 0.3;
// A mark whose centre stands out of its word's letter ink, right or left,
// stands no further from the word's ink in its own rows than this share of
// the mark's width: out there, in the blank between words, a dot reads as
// punctuation ("اندیشه .برنگذرد").
constexpr double kMarkOutside = 0.25;
// A word's gap to the next is at least this share of the face's own gap.
constexpr double kLeastGapRatio = 0.6;
// A drawing fills at least this share of its box each way.
constexpr double kLeastFill = 0.5;
// A lengthened drawing is at least this much wider than its plain drawing.
constexpr double kLengthening = 1.2;
// The export picture's pixels per page pixel (the PNG export draws the page
// this much larger at its default quality).
constexpr double kExportZoom = 4.0;

struct Legibility {
    int marks = 0, floatingMarks = 0;
    int outsideMarks = 0;               // beside their word instead of on it
    int joins = 0, brokenJoins = 0;    // broken at zoom 1 or in the export picture
    int drawings = 0, underFilled = 0;  // distinct letter drawings of the sample
    int gaps = 0, narrowGaps = 0;
    double medianGapRatio = 0, leastGapRatio = 0;
    int pieceGaps = 0;  // gaps between the pieces of a word that a non-joining letter splits
    double medianPieceExcess = 0, mostPieceExcess = 0;  // a piece gap's excess over the face's, in alefs
    int lengthened = 0, shortLengthened = 0;  // pairs of plain and lengthened drawings of the pen
    std::string misses;                       // one line per fault
};

// A word's ink row by row: the leftmost and rightmost inked column of each
// pixel row, so that a tail sweeping under the next word's empty rows does
// not count as crowding it.
struct WordInk {
    std::map<int, std::pair<int, int>> rows;

    void add(const Ink &ink);
    void add(const WordInk &other);
};

// The white a reader sees between a word and the next one to its left, in
// pixels: the least distance from the ink of one to the ink of the other,
// nought where they touch or overlap. The same for the face's words and the
// program's, so a word that leans towards the next is measured alike in both.
std::optional<double> gapBetween(const WordInk &right, const WordInk &left);

// How far a mark's centre stands out beside a word's letter ink, in the
// blank a reader sees before or after the word: out of the word's ink
// altogether, and measured from the word's ink in the mark's own rows, where
// a dot at the height of the letters reads as punctuation. Nothing when the
// centre stands within the word's ink or no letter ink shares its rows (a
// mark above or below the whole word), nor when the word's ink right over or
// under the mark stands nearer to it than the ink beside it: a reader takes
// a mark for the letter it stands nearest, so a dot over a word's first
// tooth is that tooth's whether its centre ends a pixel short of the
// tooth's edge or past it, while a dot level with its letter out in the
// blank ("کزین.برتر") still stands beside its word.
std::optional<double> besideItsWord(const WordInk &letters, const QRect &mark);

// The sample: one line of Persian per entry, read from persian_sample.txt, or
// from the file ZENVOK_LEGIBILITY_SAMPLE names when it is set.
const std::vector<std::u16string> &persianSample();

// Ordinary prose written after the rules were made (everyday sentences, news,
// well-known couplets), read from persian_prose.txt: what holds on the sample
// must hold on it too.
const std::vector<std::u16string> &persianProse();

// The sample typeset with one pen (0 to 9), a line per baseline; returns the
// page index of each line's first word, and the page size at the end.
std::vector<size_t> typesetLines(FakeTypesetHost &host, int pen, const std::vector<std::u16string> &lines);

// The page position of line i's baseline and the page size the sample needs.
constexpr float kSampleRight = 4150;
constexpr float kSampleFirstBaseline = 330;
constexpr float kSampleLineHeight = 450;
constexpr int kSampleWidth = 4200;

// The typeset page drawn at a zoom (page pixels times zoom) on white.
QImage drawPage(const Page &page, zenvok::catalogue::ImageTable &table, int height, double zoom);

Legibility measureLegibility(const FakeTypesetHost &host, int pen, const std::vector<std::u16string> &lines,
                             const std::vector<size_t> &lineStarts, zenvok::catalogue::ImageTable &table);

// The height of an alone alef of the pen on the page.
double alefHeight(const FakeTypesetHost &host, int pen);

// The alone alef's height in the pen's face, in font units.
double faceAlefHeight(int pen);

// The height and width of the ink the pen's face draws for a text, in font units.
double faceInkHeight(int pen, const std::u32string &text);
double faceInkWidth(int pen, const std::u32string &text);

// How far below the baseline the pen's face draws a text's ink, in font units.
double faceInkDepth(int pen, const std::u32string &text);

// The size of the ink the pen's face draws for one letter of a text (its
// index), without its marks, in font units.
QSizeF faceLetterInkSize(int pen, const std::u32string &text, unsigned letter);

// The height of the ink the pen's face draws for the first letter of a
// text over the right `share` of that letter's width (a start form's head),
// without its marks or dots, in font units.
double faceHeadInkHeight(int pen, const std::u32string &text, double share);

// The outline the pen's face draws for the letter at `index` of `text`,
// without its marks unless `withMarks`, in font units.
zenvok::glyphgen::Outline faceLetterOutline(int pen, const std::u32string &text, size_t index,
                                            bool withMarks = false);

// The height of the ink the face draws for the letter at `index` of `text`, in font units.
double faceLetterInkHeight(int pen, const std::u32string &text, size_t index);

// The widest row of the ink the pen's face draws for one letter of a text
// (its index) more than `above` font units over that ink's lowest point.
double faceLetterWidthAbove(int pen, const std::u32string &text, size_t index, double above);

} // namespace glyphset
