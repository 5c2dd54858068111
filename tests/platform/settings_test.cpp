// The settings store pointed at a temporary ini file: values by section and
// name, defaults for missing or malformed values, and values that persist.
#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zenvok::Settings;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::useFile(dir.filePath("zenvok.ini")); }
    void TearDown() override { Settings::useFile(dir.filePath("unused.ini")); }
    QTemporaryDir dir;
};

TEST_F(SettingsTest, MissingValuesGiveTheDefault)
{
    EXPECT_EQ(Settings::GetProfileInt("fnt", "FirstLaunch", 0), 0);
    EXPECT_EQ(Settings::GetProfileInt("fnt", "first_launch_width", 1), 1);
    EXPECT_EQ(Settings::GetProfileString("last_typebox_value", "text", "none"), "none");
}

TEST_F(SettingsTest, WrittenValuesAreReadBackBySectionAndName)
{
    EXPECT_TRUE(Settings::WriteProfileInt("fnt", "FirstLaunch", 2));
    EXPECT_TRUE(Settings::WriteProfileString("font_name", "Font_n", QString::fromUtf8("\u0633\u0644\u0627\u0645")));
    EXPECT_EQ(Settings::GetProfileInt("fnt", "FirstLaunch", 0), 2);
    EXPECT_EQ(Settings::GetProfileInt("font_id", "FirstLaunch", 7), 7); // other section
    EXPECT_EQ(Settings::GetProfileString("font_name", "Font_n"), QString::fromUtf8("\u0633\u0644\u0627\u0645"));

    // A fresh store on the same file sees them: they reached the file.
    Settings::useFile(dir.filePath("zenvok.ini"));
    EXPECT_EQ(Settings::GetProfileInt("fnt", "FirstLaunch", 0), 2);
    QSettings raw(dir.filePath("zenvok.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value("fnt/FirstLaunch").toInt(), 2);
}

TEST_F(SettingsTest, MalformedNumberGivesTheDefault)
{
    {
        QSettings raw(dir.filePath("zenvok.ini"), QSettings::IniFormat);
        raw.setValue("fnt/first_launch_width", "wide");
        raw.setValue("fnt/first_launch_height", "640");
    }
    Settings::useFile(dir.filePath("zenvok.ini"));
    EXPECT_EQ(Settings::GetProfileInt("fnt", "first_launch_width", 1), 1);
    EXPECT_EQ(Settings::GetProfileInt("fnt", "first_launch_height", 1), 640);
}

TEST_F(SettingsTest, UnwritableFileIsReportedAndReadsStillWork)
{
    Settings::useFile(dir.filePath("missing-folder/sub/zenvok.ini"));
    QFile blocker(dir.filePath("missing-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(Settings::WriteProfileInt("fnt", "FirstLaunch", 1));
    EXPECT_EQ(Settings::GetProfileInt("fnt", "exprt_q", 400), 400);
}
