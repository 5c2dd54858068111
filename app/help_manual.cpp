/*
 * Reads the manual's HTML from the embedded resource and prints it through a QTextDocument into an
 * A4 PDF at 300 dpi. Two failures are reported: a missing resource, and an output file that is
 * absent or empty after printing. Each one fills in a message when error is given.
 */
#include "app/help_manual.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

// The manual lives in a static library's resources, which are registered by hand.
static void initHelpResource()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this free function outside
    // zenvok::app.
    Q_INIT_RESOURCE(help);
}

namespace zenvok::app {

QString helpManualHtml()
{
    initHelpResource();
    QFile source(QStringLiteral(":/zenvok/help/manual.html"));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(source.readAll());
}

bool writeHelpPdf(const QString &path, QString *error)
{
    const QString html = helpManualHtml();
    if (html.isEmpty()) {
        if (error)
            *error = QStringLiteral("The manual's source is missing from the program.");
        return false;
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Zenvok User Manual"));
    writer.setCreator(QStringLiteral("Zenvok"));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        if (error)
            *error = QStringLiteral("Cannot write %1.").arg(path);
        return false;
    }
    return true;
}

} // namespace zenvok::app
