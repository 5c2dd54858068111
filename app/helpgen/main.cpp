// Writes the user manual as Help_Zenvok.pdf into the given folder (the folder
// the program starts in), or into the current folder.
#include "app/help_manual.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QDir::currentPath());
    const QString path = folder.absoluteFilePath(QString::fromLatin1(zenvok::app::kHelpFileName));
    QString error;
    if (!zenvok::app::writeHelpPdf(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return 0;
}
