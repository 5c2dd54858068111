#pragma once
// Writes a catalogue tree of generated glyph drawings (font001..font010 and
// Symbols) under a base directory, for the loader's tests and benchmark.
#include "catalogue/glyph_catalogue.h"
#include "platform/emf_writer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QString>

#include <cmath>

namespace zenvok::test {

// A glyph-like drawing: a closed outline of `segments` curves with a hole,
// its shape varied by the glyph number; frame 0..1000 x 0..800.
inline QByteArray glyphDrawing(GlyphId glyph, int segments = 24)
{
    QPainterPath outline;
    const double cx = 500, cy = 400;
    auto at = [&](int i, double r) {
        const double a = 2 * M_PI * i / segments;
        const double wobble = 1.0 + 0.15 * std::sin(a * 3 + glyph);
        return QPointF(cx + r * wobble * std::cos(a), cy + 0.8 * r * wobble * std::sin(a));
    };
    outline.moveTo(at(0, 380));
    for (int i = 0; i < segments; ++i)
        outline.cubicTo(at(i, 400), at(i + 1, 400), at(i + 1, 380));
    outline.closeSubpath();
    outline.addEllipse(QPointF(cx, cy), 80 + glyph % 50, 60);
    outline.setFillRule(Qt::OddEvenFill);
    EmfWriter w;
    w.setFrame(QRectF(0, 0, 1000, 800));
    w.fillPath(outline, Qt::black);
    return w.toBytes();
}

// Writes `bytes` (or a generated drawing when empty) for every entry given.
template <typename Entries>
void writeEntries(const QString &base, const Entries &entries, const QByteArray &bytes = {})
{
    for (const catalogue::CatalogueEntry &e : entries) {
        QDir(base).mkpath(QString::fromLatin1(e.folder));
        QFile f(catalogue::absolutePath(base, e));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes.isEmpty() ? glyphDrawing(e.glyph) : bytes);
    }
}

// The whole tree: every pen and the symbols.
inline void writeCatalogueTree(const QString &base, const QByteArray &bytes = {})
{
    writeEntries(base, catalogue::allPenEntries(), bytes);
    writeEntries(base, catalogue::symbolEntries(), bytes);
}

} // namespace zenvok::test
