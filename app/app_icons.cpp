/*
 * Produces the program's icons as 32-pixel QIcons. Commands with a standard desktop action go
 * through themed, which tries the desktop icon theme, then the widget style's standard pixmap,
 * then a painter; the rest go straight to drawn, which runs a painter over a transparent pixmap.
 * Small painters such as page, padlock, word, star and label are shared shapes that the command
 * lambdas combine in one 32 by 32 coordinate space. Symbol tool ids that the switch does not name
 * map to numbered star icons, and a symbol's own drawing can be scaled into a button icon.
 */
#include "app/app_icons.h"

#include "app/resource_ids.h"
#include "platform/glyph_image.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace zenvok::app {

namespace {

// Edge length of every drawn pixmap; the hard-coded coordinates in the painters below assume this
// 32-pixel square.
constexpr int kSize = 32;
const QColor kInk(0x20, 0x30, 0x50);
const QColor kAccent(0xC0, 0x50, 0x20);

QIcon drawn(const std::function<void(QPainter &)> &paint)
{
    QPixmap pixmap(kSize, kSize);
    // A transparent start leaves pixels outside the painted shapes see-through, so a painter that
    // draws nothing yields a blank but non-null icon.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    // Ending the painter before the pixmap is wrapped releases it, so QIcon takes the finished
    // image.
    p.end();
    return QIcon(pixmap);
}

// A theme icon where the desktop has one; otherwise the style's, then our own.
QIcon themed(const char *name, QStyle::StandardPixmap fallback, const std::function<void(QPainter &)> &paint)
{
    // Runs once per process: when the current theme has no 'document-new' icon, the theme name is
    // switched to Adwaita before any lookup, so every later themed call sees that choice.
    static const bool themeReady = [] {
        if (!QIcon::hasThemeIcon(QStringLiteral("document-new")))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    (void)themeReady;
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    // A theme icon counts only if it is non-null and reports at least one size; otherwise the
    // lookup falls through to the style.
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        return icon;
    // SP_CustomBase serves as the marker for no style fallback; the qApp check keeps style() from
    // being called before an application object exists.
    if (fallback != QStyle::SP_CustomBase && qApp) {
        const QIcon standard = qApp->style()->standardIcon(fallback);
        if (!standard.isNull())
            return standard;
    }
    return drawn(paint);
}

// Bold text sized in pixels rather than points, centred in box, in ink unless another colour is
// given.
void label(QPainter &p, const QString &text, const QRectF &box, int pixelSize, const QColor &color = kInk)
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

void page(QPainter &p)
{
    // Outline of a sheet with its top-right corner cut off: the path steps from (20,3) to (26,9),
    // a 6-pixel diagonal.
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void padlock(QPainter &p, bool open)
{
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, so 180 * 16 is a half circle over the top. The
    // open shackle spans x 13 to 25, off-centre to the right of the body, while the closed one
    // spans 9 to 23.
    if (open)
        p.drawArc(QRectF(13, 3, 12, 16), 0, 180 * 16);
    else
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(open ? QColor(0x8F, 0xC8, 0x8F) : QColor(0xE0, 0xB0, 0x40));
    // The body is drawn after the shackle so it covers the arc's lower ends; its fill is green
    // when open and amber when closed.
    p.drawRoundedRect(QRectF(6, 13, 20, 16), 2, 2);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(16, 20), 2, 2);
}

void word(QPainter &p, const QColor &color)
{
    // A stroke that falls from right to left, as a Nastaliq word does.
    QPainterPath path;
    path.moveTo(28, 8);
    path.cubicTo(22, 14, 18, 10, 14, 16);
    path.cubicTo(10, 22, 6, 18, 3, 24);
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void star(QPainter &p, const QPointF &centre, double outer, double inner, int points, const QColor &fill)
{
    QPolygonF polygon;
    // Vertices alternate outer and inner radius, 2 * points of them, starting straight up at -pi/2
    // because y grows downward; each step turns pi/points, so a 5-point star has 10 vertices 36
    // degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(fill);
    p.drawPolygon(polygon);
}

} // namespace

QIcon applicationIcon()
{
    return drawn([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1F, 0x4E, 0x79));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        word(p, QColor(0xF5, 0xD0, 0x60));
        p.setBrush(QColor(0xF5, 0xD0, 0x60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 24), 2.2, 2.2);
    });
}

QIcon symbolToolIcon(int tool)
{
    return drawn([tool](QPainter &p) {
        // Sixteen ornaments: star points and colour vary, the number is printed.
        static const QColor kColors[4] = {QColor(0xD0, 0x8A, 0x20), QColor(0x2E, 0x8B, 0x57),
                                          QColor(0x46, 0x6E, 0xC8), QColor(0xB0, 0x40, 0x80)};
        // Point counts run 3 to 6 for tools 0-3 and 8-11, and 7 to 10 for tools 4-7 and 12-15; the
        // colour changes every four tools. For tool 5: 3 + 1 + 1 * 4 = 8 points, colour
        // kColors[1], label 6.
        const int points = 3 + tool % 4 + (tool / 4 % 2) * 4;
        star(p, QPointF(16, 16), 15, 8, points, kColors[tool / 4 % 4]);
        label(p, QString::number(tool + 1), QRectF(0, 0, kSize, kSize), 11, Qt::white);
    });
}

QIcon symbolDrawingIcon(const GlyphImage &drawing)
{
    // The reference capture is used within this call only, since drawn runs the painter before it
    // returns.
    return drawn([&drawing](QPainter &p) {
        const QRectF frame = drawing.frame();
        // An empty or inverted frame leaves the icon transparent.
        if (frame.width() <= 0 || frame.height() <= 0)
            return;
        // Scales the longer side to 30 pixels and centres the result; a 60 by 30 frame gets fit
        // 0.5, size 30 by 15, placed at (1, 8.5).
        const qreal fit = (kSize - 2) / std::max(frame.width(), frame.height());
        const QSizeF size = frame.size() * fit;
        drawing.draw(p, QRectF(QPointF((kSize - size.width()) / 2, (kSize - size.height()) / 2), size));
    });
}

QIcon commandIcon(int id)
{
    switch (id) {
    case ID_FILE_NEW:
        return themed("document-new", QStyle::SP_FileIcon, page);
    case ID_FILE_OPEN:
        return themed("document-open", QStyle::SP_DialogOpenButton, page);
    case ID_FILE_SAVE:
        return themed("document-save", QStyle::SP_DialogSaveButton, page);
    case ID_EDIT_CUT:
        // With no style fallback, a missing theme icon gives a 22-pixel scissors glyph.
        return themed("edit-cut", QStyle::SP_CustomBase, [](QPainter &p) { label(p, QStringLiteral("✂"), {0, 0, 32, 32}, 22); });
    case ID_EDIT_COPY:
        return themed("edit-copy", QStyle::SP_CustomBase, [](QPainter &p) {
            page(p);
            // The second sheet is drawn over the first, shifted 4 left and 3 up, so two stacked
            // pages show.
            p.translate(-4, -3);
            page(p);
        });
    case ID_EDIT_PASTE:
        return themed("edit-paste", QStyle::SP_CustomBase, [](QPainter &p) {
            p.setBrush(QColor(0xC8, 0xA0, 0x60));
            p.drawRect(5, 5, 22, 24);
            page(p);
        });
    case ID_WORD_SIZE:
        return drawn([](QPainter &p) {
            label(p, QStringLiteral("A"), {0, 6, 16, 26}, 12);
            label(p, QStringLiteral("A"), {12, 0, 20, 32}, 22);
        });
    case ID_TYPE_MODE:
        return drawn([](QPainter &p) {
            label(p, QStringLiteral("ت"), {0, 0, 24, 30}, 24);
            p.setPen(QPen(kAccent, 2));
            p.drawLine(26, 5, 26, 27);
        });
    case ID_ZOOM_IN:
        return themed("zoom-in", QStyle::SP_CustomBase, [](QPainter &p) {
            p.setPen(QPen(kInk, 3));
            p.drawEllipse(QPointF(13, 13), 9, 9);
            p.drawLine(20, 20, 29, 29);
            p.drawLine(9, 13, 17, 13);
            p.drawLine(13, 9, 13, 17);
        });
    case ID_ZOOM_OUT:
        return themed("zoom-out", QStyle::SP_CustomBase, [](QPainter &p) {
            p.setPen(QPen(kInk, 3));
            p.drawEllipse(QPointF(13, 13), 9, 9);
            p.drawLine(20, 20, 29, 29);
            p.drawLine(9, 13, 17, 13);
        });
    case ID_SHOW_FULL_PAGE:
        return themed("zoom-fit-best", QStyle::SP_CustomBase, [](QPainter &p) {
            page(p);
            p.setPen(QPen(kAccent, 2));
            p.drawRect(10, 12, 13, 13);
        });
    case ID_EDIT_UNDO_LAST:
        // The painter is empty, so with neither a theme icon nor a style arrow the result is a
        // blank icon.
        return themed("edit-undo", QStyle::SP_ArrowBack, [](QPainter &) {});
    case ID_EDIT_REDO_LAST:
        return themed("edit-redo", QStyle::SP_ArrowForward, [](QPainter &) {});
    case ID_GUIDE_TOOL:
        return drawn([](QPainter &p) {
            p.setPen(QPen(QColor(0x20, 0x90, 0xD0), 2, Qt::DashLine));
            p.drawLine(2, 16, 30, 16);
            p.setPen(QPen(kInk, 2));
            p.drawLine(4, 8, 4, 24);
            p.drawLine(28, 8, 28, 24);
        });
    case ID_EDIT_WORD_MODE:
        return drawn([](QPainter &p) {
            word(p, kInk);
            p.setPen(QPen(kAccent, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(18, 28, 29, 17);
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(16, 30, 18, 28);
        });
    case ID_SHOW_CHANGEABLES:
        return drawn([](QPainter &p) {
            p.setPen(QPen(kInk, 2));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(3, 9, 26, 14));
            p.setBrush(QColor(0x30, 0xA0, 0x60));
            p.drawEllipse(QPointF(16, 16), 5, 5);
        });
    case ID_CHANGE_LETTERS_MODE:
        return drawn([](QPainter &p) {
            label(p, QStringLiteral("ب"), {4, 2, 24, 24}, 20);
            p.setPen(QPen(kAccent, 2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(3, 3, 26, 26), 200 * 16, 140 * 16);
            p.drawLine(QPointF(27, 22), QPointF(27, 27));
            p.drawLine(QPointF(27, 22), QPointF(22, 22));
        });
    case ID_CHANGE_DOTS:
        return drawn([](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            for (const QPointF c : {QPointF(10, 20), QPointF(22, 20), QPointF(16, 10)})
                p.drawRect(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7));
        });
    case ID_RESIZE_SELECTED:
        return drawn([](QPainter &p) {
            p.setPen(QPen(kInk, 1.5, Qt::DotLine));
            p.drawRect(5, 5, 22, 22);
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawRect(13, 2, 6, 6);
            p.drawRect(13, 24, 6, 6);
        });
    case ID_EXPORT_EMF_FOLDER:
        return drawn([](QPainter &p) {
            page(p);
            label(p, QStringLiteral("EMF"), {5, 10, 23, 14}, 8, QColor(0x20, 0x60, 0xB0));
        });
    case ID_EXPORT_PNG_FOLDER:
        return drawn([](QPainter &p) {
            page(p);
            label(p, QStringLiteral("PNG"), {5, 10, 23, 14}, 8, QColor(0x20, 0x90, 0x40));
        });
    case ID_EXPORT_QUALITY:
        return drawn([](QPainter &p) {
            p.setPen(QPen(kInk, 2));
            p.drawLine(3, 20, 29, 20);
            p.setBrush(kAccent);
            p.drawRect(QRectF(17, 13, 6, 14));
            // Five tick marks, at x = 4, 10, 16, 22 and 28, above the slider line.
            for (int x = 4; x <= 28; x += 6)
                p.drawLine(x, 6, x, 9);
        });
    case ID_LOCK_LETTERS:
        return drawn([](QPainter &p) { padlock(p, false); });
    case ID_UNLOCK_LETTERS:
        return drawn([](QPainter &p) { padlock(p, true); });
    case ID_DELETE_LETTERS:
        return drawn([](QPainter &p) {
            p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(7, 7, 25, 25);
            p.drawLine(25, 7, 7, 25);
        });
    case ID_APP_ABOUT:
        return themed("help-about", QStyle::SP_MessageBoxInformation, [](QPainter &) {});
    default:
        break;
    }
    // Ids the switch leaves over: symbol tool ids become numbered stars indexed from 0, and
    // anything else yields a null QIcon.
    if (id >= ID_SYMBOL_TOOL_FIRST && id < ID_SYMBOL_TOOL_FIRST + 16)
        return symbolToolIcon(id - ID_SYMBOL_TOOL_FIRST);
    return {};
}

} // namespace zenvok::app
