// The user manual is printed into a PDF file that covers every topic.
#include "app/help_manual.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HelpManual, SourceCoversTheTopics)
{
    // The HTML source the manual is built from; an empty string fails at once, before any topic is
    // checked.
    const QString html = zenvok::app::helpManualHtml();
    ASSERT_FALSE(html.isEmpty());
    // Each topic heading must appear somewhere in the source, and a miss is reported with that
    // topic's name.
    for (const char *topic : {"Typing", "Pens", "Word size", "Editing", "Saving", "Exporting"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(topic))) << topic;
}

TEST(HelpManual, WritesAPdfFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The manual's own file name is placed in a temporary folder, which is removed when dir goes
    // out of scope.
    const QString path = dir.filePath(QString::fromLatin1(zenvok::app::kHelpFileName));
    QString error;
    ASSERT_TRUE(zenvok::app::writeHelpPdf(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.count("/Type /Page"), 1); // more than one page
}

TEST(HelpManual, UnwritablePathIsReported)
{
    QString error;
    EXPECT_FALSE(zenvok::app::writeHelpPdf(QStringLiteral("/nonexistent-folder/x/Help_Zenvok.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}
