#pragma once
// One glyph or symbol drawing as the program holds it: an EMF file read once
// into a display list, or a failed load that remembers why. Drawing never
// touches the file again; a failed image draws nothing.
#include "platform/emf_display_list.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

class QPainter;

namespace zenvok {

class GlyphImage {
public:
    // Reads and parses the file at `path`; any failure gives a failed image.
    static GlyphImage fromFile(const QString &path);
    // Parses EMF bytes held in memory.
    static GlyphImage fromBytes(QByteArrayView bytes);
    // A failed image with the given reason (for a path that cannot be built).
    static GlyphImage failed(const QString &reason);

    bool isLoaded() const { return m_list.has_value(); }
    // Why loading failed; empty for a loaded image.
    const QString &error() const { return m_error; }
    // The drawing's frame in its own units; empty when failed.
    QRectF frame() const { return m_list ? m_list->frame : QRectF(); }
    // The parsed drawing, or nullptr when failed.
    const EmfDisplayList *displayList() const { return m_list ? &*m_list : nullptr; }

    // Draws the picture so that its frame fills `target`, antialiased; a failed
    // image or an empty target draws nothing.
    void draw(QPainter &painter, const QRectF &target) const;

private:
    std::optional<EmfDisplayList> m_list;
    QString m_error;
};

} // namespace zenvok
