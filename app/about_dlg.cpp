/*
 * Builds the fixed-size About box: the application icon, a plain-text name and version line, a
 * maker line, three right-aligned links to local files and folders, and an OK button that accepts
 * the dialog. Every position and size comes from du, which is built from an 8-point font that is
 * never set on the dialog itself.
 */
#include "app/about_dlg.h"

#include "app/app_icons.h"
#include "app/dialog_units.h"

#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <QPushButton>

namespace {

// Wraps text in an anchor pointing at target; both are HTML-escaped first, so an '&', '<' or quote
// in a path or caption cannot break the markup.
QLabel *linkLabel(const QString &text, const QString &target, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()),
                             parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true); // opened through the desktop
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Zenvok"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Shell Dlg"));
    font.setPointSize(8);
    const zenvok::app::DialogUnits du(font);
    setFixedSize(du.x(298), du.y(153));

    auto *icon = new QLabel(this);
    icon->setGeometry(du.rect(14, 14, 20, 20));
    // The pixmap is requested at the label's current size, so the geometry on the line above must
    // be set first.
    icon->setPixmap(zenvok::app::applicationIcon().pixmap(icon->size()));

    auto *name = new QLabel(QStringLiteral("Zenvok, Version %1").arg(QLatin1String(kVersion)), this);
    name->setTextFormat(Qt::PlainText);
    name->setGeometry(du.rect(39, 21, 132, 8));

    auto *maker = new QLabel(QStringLiteral("Made by the Zenvok developers"), this);
    maker->setGeometry(du.rect(7, 50, 277, 12));
    maker->setAlignment(Qt::AlignCenter);

    // The links open the program's own files through the desktop.
    const QDir here = QDir::current();
    // Both links resolve against the current working directory at the moment the dialog is built:
    // the manual is Help_Zenvok.pdf inside it, and the glyph link is that directory itself.
    const QString manual = QUrl::fromLocalFile(here.absoluteFilePath(QStringLiteral("Help_Zenvok.pdf"))).toString();
    const QString glyphs = QUrl::fromLocalFile(here.absolutePath()).toString();
    // The folder of the program's own settings file, not the desktop's config folder.
    const QString settings = QUrl::fromLocalFile(QFileInfo(zenvok::Settings::location()).absolutePath()).toString();
    linkLabel(QStringLiteral("Manual"), manual, this)->setGeometry(du.rect(239, 12, 52, 14));
    linkLabel(QStringLiteral("Glyph drawings folder"), glyphs, this)->setGeometry(du.rect(186, 25, 105, 14));
    linkLabel(QStringLiteral("Settings folder"), settings, this)->setGeometry(du.rect(221, 132, 70, 14));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(du.rect(115, 131, 50, 14));
    // As the default button, OK is triggered by Enter; accept() then ends exec(), so DoModal
    // returns QDialog::Accepted.
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}
