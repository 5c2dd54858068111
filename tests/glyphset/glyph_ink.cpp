/*
 * Draws one glyph alone into a transparent picture placed in page pixels, then answers questions
 * about its ink. alone keeps the picture's page position in origin, and every helper subtracts it
 * to turn a page point into an image pixel. A pixel counts as inked when its alpha is above 64.
 * letterBox and markBox give the page boxes to draw into, and drawn and markShown choose which
 * letters and marks take part.
 */
#include "glyph_ink.h"

#include "metrics/glyph_metrics_lookup.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace glyphset {

using zenvok::metrics::GetGlyphMetrics;

Ink alone(zenvok::catalogue::ImageTable &table, GlyphId glyph, const QRectF &box, int margin)
{
    Ink ink;
    // toAlignedRect rounds outward to whole pixels, and the margin widens every side. For example,
    // x 10.3 to 30.3 becomes 10 to 30, and with a margin of 20 it becomes -10 to 50.
    const QRect area = box.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    ink.origin = area.topLeft();
    ink.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.image.fill(Qt::transparent);
    QPainter painter(&ink.image);
    painter.translate(-ink.origin);
    table.draw(glyph, painter, box);
    return ink;
}

bool inked(const Ink &ink, int x, int y)
{
    const int ix = x - ink.origin.x(), iy = y - ink.origin.y();
    // valid() makes any point outside the picture read as not inked, instead of reading out of
    // bounds.
    return ink.image.valid(ix, iy) && qAlpha(ink.image.pixel(ix, iy)) > 64;
}

bool inkNear(const Ink &ink, QPointF p, double radius)
{
    // Scans the square around p but accepts only pixels within the radius, which makes the test a
    // disc.
    for (int y = int(p.y() - radius); y <= int(p.y() + radius); ++y)
        for (int x = int(p.x() - radius); x <= int(p.x() + radius); ++x)
            if (inked(ink, x, y) && std::hypot(x - p.x(), y - p.y()) <= radius)
                return true;
    return false;
}

std::vector<QPoint> inkedPixels(const Ink &ink)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < ink.image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(ink.image.constScanLine(y));
        for (int x = 0; x < ink.image.width(); ++x)
            if (qAlpha(line[x]) > 64)
                pixels.emplace_back(x + ink.origin.x(), y + ink.origin.y());
    }
    return pixels;
}

QRect inkBox(const Ink &ink)
{
    QRect box;
    for (const QPoint &p : inkedPixels(ink))
        box |= QRect(p, QSize(1, 1));
    return box;
}

std::pair<int, int> inkRows(const Ink &ink, int left, int right)
{
    int top = INT_MAX, bottom = INT_MIN;
    for (const QPoint &p : inkedPixels(ink))
        if (p.x() >= left && p.x() <= right) {
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    // No inked pixel between the two columns leaves top above bottom, so the whole ink box is used
    // instead.
    if (top > bottom) {
        const QRect box = inkBox(ink);
        return {box.top(), box.bottom()};
    }
    return {top, bottom};
}

QRectF letterBox(const Letter &l)
{
    return QRectF(l.m_fX, l.m_fY, l.m_metrics.m_width, l.m_metrics.m_height);
}

QRectF markBox(const Letter &l)
{
    const GlyphMetrics m = GetGlyphMetrics(l.m_nSecondaryGlyph, l.m_fSecondaryScale);
    return QRectF(l.m_fSecondaryX, l.m_fSecondaryY, m.m_width, m.m_height);
}

bool drawn(const Letter &l) { return l.m_nGlyph != -1 && !l.m_bDeleted && l.m_metrics.m_width > 0; }

bool markShown(const Letter &l) { return drawn(l) && l.m_nSecondaryGlyph != -1 && l.m_fSecondaryDeleted == 0.0f; }

double distanceTo(const std::vector<QPoint> &pixels, const QRect &r)
{
    // A value this large comes back when there are no pixels at all.
    double best = 1e18;
    for (const QPoint &p : pixels) {
        // The distance along x is zero when the pixel lies within the rectangle's columns. For
        // example, x 5 against a left edge of 8 gives 3.
        const double dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
        const double dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

} // namespace glyphset
