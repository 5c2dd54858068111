#pragma once
// What the editing view asks of the main frame: the word-size selector's
// chosen item and its display, the shared glyph images and clipboard, the
// remembered first-launch page size and the active document.
#include "model/word.h"

#include <QRectF>
#include <QSize>
#include <optional>

class CMyDoc;
class QPainter;

// The glyph drawings of the image table.
class GlyphImageSource {
public:
    virtual ~GlyphImageSource() = default;
    // Draws the glyph's image scaled into `target` (in the painter's current
    // units); a glyph without an image, or whose image failed to load, draws nothing.
    virtual void drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const = 0;
    // Where drawGlyph may put paint for `target`, in the same units; nothing
    // when it paints nothing there. A source that cannot tell gives the target
    // made three times as wide and high around its centre.
    virtual std::optional<QRectF> paintedRect(GlyphId /*glyph*/, const QRectF &target) const
    {
        return target.adjusted(-target.width(), -target.height(), target.width(), target.height());
    }
    // Changes whenever the drawings behind the glyph numbers may have changed.
    virtual quint64 generation() const { return 0; }
    // Between these, drawGlyph on `painter` may hold glyphs back and put them
    // on it together; flushGlyphs puts them on it now (before other paint),
    // endGlyphRun too. The painter must outlive the run.
    virtual void beginGlyphRun(QPainter & /*painter*/) const {}
    virtual void flushGlyphs() const {}
    virtual void endGlyphRun() const {}
};

class ViewFrame {
public:
    virtual ~ViewFrame() = default;
    // The selected item index of the toolbar's word-size selector (-1 when none
    // is selected); nothing when no toolbar carries the selector.
    virtual std::optional<int> scaleComboSelection() const = 0;
    // The image table; null while there is none.
    virtual const GlyphImageSource *glyphImages() const = 0;
    // The page size remembered from the first launches (settings::kFirstLaunchWidth
    // and kFirstLaunchHeight), and its update by the view's second draw.
    virtual QSize firstLaunchSize() const = 0;
    virtual void setFirstLaunchSize(QSize size) = 0;
    // The document of the active document window; null when there is none.
    virtual CMyDoc *activeDocument() const = 0;
    // The internal clipboard that every view shares; null while there is none.
    virtual Page *clipboard() { return nullptr; }
    // Shows the item of the word-size selector (on every toolbar that has one).
    virtual void selectScaleItem(int /*index*/) {}
};
