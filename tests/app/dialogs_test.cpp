// The text entry and export-quality dialogs, driven through their windows.
#include "app/about_dlg.h"
#include "app/text_entry_dialog.h"
#include "app/export_quality_dialog.h"
#include "platform/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QUrl>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for the dialog tests: each test points the settings store at a file in its own temporary
// folder, so stored pens and qualities written by one test are never read by another.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a usable temporary folder the settings path below would be meaningless, so the
        // test stops here.
        ASSERT_TRUE(m_dir.isValid());
        // From here on every read and write through zenvok::Settings, by the test or by the
        // dialogs, goes to this file.
        zenvok::Settings::useFile(m_dir.filePath(QStringLiteral("settings.ini")));
    }
    // Returns the settings store to its default place, so nothing after the test keeps writing to
    // the folder that QTemporaryDir removes.
    void TearDown() override { zenvok::Settings::useDefaultStore(); }

    // Runs `act` on the dialog once its modal loop is running.
    static void whenShown(QDialog &dialog, std::function<void()> act)
    {
        // A zero-time single shot runs only once an event loop handles events, which first happens
        // inside DoModal's modal loop, so act always meets a running dialog; giving the dialog as
        // context cancels the call if the dialog is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            (void)QTest::qWaitForWindowExposed(&dialog);
            // Waiting for exposure first means geometry, focus and key clicks act on a real
            // window.
            act();
        });
    }

    // Holds the settings file; the folder and the file are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

// The value stored under font_id/Font_q is a zero-based pen index; the list shows ten pens
// numbered from 1, so index 4 reads "05 - ".
TEST_F(DialogTest, TextDialogSelectsTheStoredPen)
{
    zenvok::Settings::WriteProfileInt(QStringLiteral("font_id"), QStringLiteral("Font_q"), 4);
    TextEntryDialog dialog;
    // Accepting at once is enough: the fields checked below are filled while the dialog sets
    // itself up.
    whenShown(dialog, [&] { dialog.accept(); });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_comboPen->count(), 10);
    EXPECT_EQ(dialog.m_comboPen->currentIndex(), 4);
    EXPECT_TRUE(dialog.m_strPenName.startsWith(QStringLiteral("05 - ")));
    EXPECT_EQ(dialog.m_nPen, 4);
    // Each label starts with its one-based number padded to two digits: pen 0 gives "01 - ", pen 9
    // gives "10 - ".
    for (int pen = 0; pen < 10; ++pen)
        EXPECT_TRUE(dialog.m_comboPen->itemText(pen).startsWith(QStringLiteral("%1 - ").arg(pen + 1, 2, 10, QChar('0'))));
}

TEST_F(DialogTest, TextDialogDefaultsToTheFirstPenAndIgnoresBadValues)
{
    {
        // Kept in its own scope so this first dialog, made with nothing stored, is gone before the
        // second one reads the bad value.
        TextEntryDialog dialog;
        whenShown(dialog, [&] { dialog.accept(); });
        dialog.DoModal();
        EXPECT_TRUE(dialog.m_strPenName.startsWith(QStringLiteral("01 - ")));
    }
    // 10 is one past the last index, 9; it is not clamped: the list is left with no selection (-1)
    // and the pen name stays empty.
    zenvok::Settings::WriteProfileInt(QStringLiteral("font_id"), QStringLiteral("Font_q"), 10);
    TextEntryDialog dialog;
    whenShown(dialog, [&] { dialog.accept(); });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_comboPen->currentIndex(), -1);
    EXPECT_TRUE(dialog.m_strPenName.isEmpty());
}

// The pen choice reaches the settings when it is picked, not on OK, so a cancelled dialog still
// keeps it.
TEST_F(DialogTest, ChoosingAPenIsStoredEvenWhenCancelled)
{
    TextEntryDialog dialog;
    whenShown(dialog, [&] {
        dialog.m_comboPen->setCurrentIndex(7);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    // The default of 0 would come back if nothing were stored; 7 shows the choice was written.
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("font_id"), QStringLiteral("Font_q"), 0), 7);
    EXPECT_TRUE(dialog.m_strPenName.startsWith(QStringLiteral("08 - ")));

    // A fresh dialog reads the pen that the cancelled one stored.
    TextEntryDialog next;
    whenShown(next, [&] { next.accept(); });
    next.DoModal();
    EXPECT_EQ(next.m_comboPen->currentIndex(), 7);
}

TEST_F(DialogTest, TypedLineBreaksComeBackAsCrLfAndLettersInLowerCase)
{
    TextEntryDialog dialog;
    // The preset text carries a CR LF pair; the edit box shows it as a single line feed.
    dialog.m_strText = QStringLiteral("سلام\r\nدنیا");
    whenShown(dialog, [&] {
        QPlainTextEdit *edit = dialog.textEdit();
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("سلام\nدنیا"));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        // Return inside the edit box starts a new line and does not close the dialog.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("AB"));
        // Enter in the edit box made a line; Enter on OK closes.
        dialog.okButton()->setFocus();
        // With OK focused, Return presses OK and accepts.
        QTest::keyClick(dialog.okButton(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // GetEnteredText turns each line feed back into CR LF and lowers Latin letters, so the typed
    // "AB" comes back as "ab" while the Persian words are unchanged.
    EXPECT_EQ(dialog.GetEnteredText(), QStringLiteral("سلام\r\nدنیا\r\nab"));
}

TEST_F(DialogTest, TextDialogTopEdgeIsCentredOnThePoint)
{
    // A point in the middle of the screen's top, where the dialog fits.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    TextEntryDialog dialog;
    // The point lies in the middle of the free area, 20 pixels below its top, where the dialog
    // fits without being moved.
    dialog.m_nPlaceX = free.center().x() + 1;
    dialog.m_nPlaceY = free.top() + 20;
    QPoint where;
    whenShown(dialog, [&] {
        where = dialog.frameGeometry().topLeft();
        dialog.reject();
    });
    dialog.DoModal();
    const int w = dialog.frameGeometry().width();
    // Only a dialog that fits above the free area's bottom keeps the centred place; otherwise it
    // would have been moved up and the check below would not hold.
    ASSERT_LE(dialog.frameGeometry().bottom(), free.bottom());
    // Top edge centred on the point: x is the point minus half the frame width, rounded down by
    // integer division, and y is the point itself.
    EXPECT_EQ(where, QPoint(dialog.m_nPlaceX - w / 2, dialog.m_nPlaceY));
}

// The dialog lies wholly on the screen that holds the click: its top edge is
// centred on the click where it fits, and moved just enough where it does not.
TEST(TextDialogPlacement, WhollyOnTheScreenThatHoldsTheClick)
{
    // placeOnScreen is checked directly, with no window. Traced with this 700 x 350 frame: a click
    // at (900, 300) gives x = 900 - 350 = 550 and a bottom of 650, which fits; at (900, 900) the
    // bottom would be 1250, so y becomes 1040 - 350 = 690; at (100, 300) x would be -250, so it is
    // moved to 0; at (1900, 300) the right edge would pass 1920, so x becomes 1920 - 700 = 1220.
    const QSize frame(700, 350);
    const QRect screen(0, 0, 1920, 1040);    // the free area of the first screen
    // On this screen a click at (1930, 900) would put x at 1580, left of the screen, so x is 1920,
    // and y is 1024 - 350 = 674; a click at (3190, 10) gives x = 3200 - 700 = 2500.
    const QRect second(1920, 0, 1280, 1024); // a second screen to its right
    struct Case {
        const char *name;
        QPoint click;
        QRect screen;
        QPoint topLeft;
    };
    const Case cases[] = {
        {"middle: top edge centred", {900, 300}, screen, {550, 300}},
        {"lower third", {900, 900}, screen, {550, 690}},
        {"near the left side", {100, 300}, screen, {0, 300}},
        {"near the right side", {1900, 300}, screen, {1220, 300}},
        {"bottom right corner", {1919, 1039}, screen, {1220, 690}},
        {"second screen, middle", {2500, 400}, second, {2150, 400}},
        {"second screen, left side", {1930, 900}, second, {1920, 674}},
        {"second screen, right side", {3190, 10}, second, {2500, 10}},
    };
    // Each case's name is printed with a failure, so the failing case can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(TextEntryDialog::placeOnScreen(c.click, frame, c.screen), c.topLeft) << c.name;
    // A window larger than the screen keeps its top-left corner on it.
    EXPECT_EQ(TextEntryDialog::placeOnScreen({900, 900}, QSize(2500, 1200), screen), QPoint(0, 0));
}

// Opened 5 pixels inside the bottom-right corner of the free area, the dialog is pushed back until
// its right and bottom edges lie on those of the area.
TEST_F(DialogTest, TextDialogOpenedNearTheScreensCornerLiesOnTheScreen)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    TextEntryDialog dialog;
    dialog.m_nPlaceX = free.right() - 5;
    dialog.m_nPlaceY = free.bottom() - 5;
    QRect where;
    whenShown(dialog, [&] {
        where = dialog.frameGeometry();
        dialog.reject();
    });
    dialog.DoModal();
    // contains() checks the whole frame rectangle; the numbers are printed when it fails.
    EXPECT_TRUE(free.contains(where)) << where.x() << "," << where.y() << " " << where.width() << "x" << where.height();
    EXPECT_EQ(where.right(), free.right());
    EXPECT_EQ(where.bottom(), free.bottom());
}

TEST_F(DialogTest, QualityFirstUseShowsFourHundred)
{
    // The caller presets both the number and its text; the dialog shows them as they are given.
    ExportQualityDialog dialog;
    dialog.m_nQuality = 400;
    dialog.m_strQuality = QStringLiteral("400");
    // Clicking OK accepts the dialog like accept() would.
    whenShown(dialog, [&] { dialog.okButton()->click(); });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_sliderQuality->value(), 400);
    EXPECT_EQ(dialog.valueLabel()->text(), QStringLiteral("400"));
    EXPECT_EQ(dialog.m_nQuality, 400);
}

TEST_F(DialogTest, QualityOutOfRangeIsShownAsStoredAndKept)
{
    // 5000 lies beyond the slider's range, whose top is 1000.
    zenvok::Settings::WriteProfileInt(QStringLiteral("fnt"), QStringLiteral("exprt_q"), 5000);
    ExportQualityDialog dialog;
    dialog.m_nQuality = 5000;
    dialog.m_strQuality = QStringLiteral("5000");
    whenShown(dialog, [&] { dialog.accept(); });
    dialog.DoModal();
    // The slider can only show its top value, but the label keeps the stored text and m_nQuality
    // is not overwritten, because the slider was never moved.
    EXPECT_EQ(dialog.m_sliderQuality->value(), 1000); // clamped for display
    EXPECT_EQ(dialog.valueLabel()->text(), QStringLiteral("5000"));
    EXPECT_EQ(dialog.m_nQuality, 5000);
}

TEST_F(DialogTest, QualityKeysMoveTheNumber)
{
    ExportQualityDialog dialog;
    QStringList seen;
    whenShown(dialog, [&] {
        QSlider *slider = dialog.m_sliderQuality;
        slider->setFocus();
        // End moves the slider to its top, 1000, and Home to 0; each move updates the label at
        // once.
        QTest::keyClick(slider, Qt::Key_End);
        seen << dialog.valueLabel()->text();
        QTest::keyClick(slider, Qt::Key_Home);
        seen << dialog.valueLabel()->text();
        // Right moves by one single step from 0; PageUp then moves a page step further, and its
        // label is recorded but not checked.
        QTest::keyClick(slider, Qt::Key_Right);
        seen << dialog.valueLabel()->text();
        QTest::keyClick(slider, Qt::Key_PageUp);
        seen << dialog.valueLabel()->text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    // Asserted before indexing, so a missing label text stops the test instead of reading past the
    // list.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], QStringLiteral("1000"));
    EXPECT_EQ(seen[1], QStringLiteral("0"));
    EXPECT_EQ(seen[2], QString::number(dialog.m_sliderQuality->singleStep()));
    // m_nQuality follows the slider as it moves, so even after Escape rejects the dialog it holds
    // the slider's last value.
    EXPECT_EQ(dialog.m_nQuality, dialog.m_sliderQuality->value());
}

TEST_F(DialogTest, AboutBoxClosesWithEscape)
{
    CAboutDlg dialog;
    whenShown(dialog, [&] {
        // OK is the default button, yet Escape still rejects the dialog.
        EXPECT_TRUE(dialog.OkButton()->isDefault());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Zenvok"));
}

// The settings link opens the folder that holds the program's own settings
// file, wherever that is; the manual and glyph links point into the current folder.
TEST_F(DialogTest, AboutBoxSettingsLinkOpensTheProgramsSettingsFolder)
{
    // Finds the label whose rich text contains ">text<", the link's visible text, and returns the
    // first double-quoted string in that text, the link target, as a URL; an empty QUrl comes back
    // when no label matches.
    const auto linkTo = [](const CAboutDlg &dialog, const QString &text) {
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text().contains(QStringLiteral(">%1<").arg(text))) {
                const QString html = label->text();
                // start points just after the first quote; the length runs up to the next quote.
                const qsizetype start = html.indexOf(QLatin1Char('"')) + 1;
                return QUrl(html.mid(start, html.indexOf(QLatin1Char('"'), start) - start));
            }
        return QUrl();
    };
    CAboutDlg inTemporary;
    // While the settings live in the temporary file, the link points at the temporary folder
    // itself.
    EXPECT_EQ(linkTo(inTemporary, QStringLiteral("Settings folder")).toLocalFile(), m_dir.path());

    // Back in the default store, the link follows wherever Settings::location() lies; the test
    // expects that folder to end in "/Zenvok".
    zenvok::Settings::useDefaultStore();
    CAboutDlg inUserStore;
    const QString own = QFileInfo(zenvok::Settings::location()).absolutePath();
    EXPECT_TRUE(own.endsWith(QStringLiteral("/Zenvok"))) << own.toStdString();
    EXPECT_EQ(linkTo(inUserStore, QStringLiteral("Settings folder")).toLocalFile(), own);
}
