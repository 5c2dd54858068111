// Feeds arbitrary bytes to the EMF reader: it must refuse them with a format
// error or give a display list, never crash, hang or read out of bounds; and
// what it gives must draw without trouble.
#include "platform/emf_reader.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zenvok::EmfDisplayList list;
    try {
        list = zenvok::parseEmf(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const zenvok::EmfFormatError &) {
        return 0;
    }
    static QImage canvas(24, 24, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    list.draw(painter, QRectF(2, 2, 20, 20));
    return 0;
}
