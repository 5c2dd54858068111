#pragma once
// The ink of one glyph drawn alone, in page pixels: the measure that the
// sample tests read letters, marks and joins by.
#include "catalogue/image_table.h"
#include "model/letter.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <utility>
#include <vector>

namespace glyphset {

// One glyph drawn alone onto a transparent picture of its own neighbourhood.
struct Ink {
    QImage image;
    QPoint origin;  // page position of the picture's top-left pixel
};

// The glyph drawn into box (page pixels), with a margin (page pixels) for ink
// that stands out of it.
Ink alone(zenvok::catalogue::ImageTable &table, GlyphId glyph, const QRectF &box, int margin = 20);

// Whether the pixel at page position (x, y) is inked (more than a quarter covered).
bool inked(const Ink &ink, int x, int y);
bool inkNear(const Ink &ink, QPointF p, double radius);
QRect inkBox(const Ink &ink);
std::vector<QPoint> inkedPixels(const Ink &ink);
// The distance from inked pixels (a letter's ink) to a rectangle (a mark's ink).
double distanceTo(const std::vector<QPoint> &pixels, const QRect &r);

// The top and bottom of a glyph's ink between two page columns; the whole
// ink box when nothing is inked there.
std::pair<int, int> inkRows(const Ink &ink, int left, int right);

// A letter's box and its secondary glyph's box on the page.
QRectF letterBox(const Letter &l);
QRectF markBox(const Letter &l);

// A letter that is drawn: it has a glyph, is not deleted and has a width.
bool drawn(const Letter &l);
// Its secondary glyph shows.
bool markShown(const Letter &l);

} // namespace glyphset
