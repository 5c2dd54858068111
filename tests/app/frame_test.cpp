// The main frame as a user meets it: menus, bars, accelerators, the word-size
// selector, the frame commands and the looks.
#include "test_support/app_fixture.h"

#include "app/app_icons.h"
#include "app/bar_tables.h"
#include "app/resource_ids.h"
#include "app/scale_combo.h"
#include "app/toolbar_customize_dlg.h"
#include "test_support/catalogue_tree.h"

#include <QComboBox>
#include <QEventLoop>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include <iostream>
#include <array>
#include <limits>

using namespace zenvok::app;

namespace {

// Flattens the menu bar into text: each top title, then its items indented by two spaces, and "-"
// for each separator. Every top action is taken to have a menu.
QStringList menuTexts(QMenuBar *bar)
{
    QStringList texts;
    for (QAction *top : bar->actions()) {
        texts << top->text();
        for (QAction *item : top->menu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : QStringLiteral("  ") + item->text());
    }
    return texts;
}

// Searches every menu of the bar for the item whose commandId property equals command; nullptr
// when none matches.
QAction *menuAction(QMenuBar *bar, int command)
{
    for (QAction *top : bar->actions())
        for (QAction *item : top->menu()->actions())
            if (item->property("commandId").toInt() == command)
                return item;
    return nullptr;
}

// Same search over one toolbar's actions.
QAction *barAction(QToolBar *bar, int command)
{
    for (QAction *action : bar->actions())
        if (action->property("commandId").toInt() == command)
            return action;
    return nullptr;
}

} // namespace

// Without a document there are only File and Help, and File is short; a document adds save and
// export items, the whole Edit menu and Help's own item; closing the last child brings the short
// menus back.
TEST_F(AppTest, MenusFollowTheDocumentState)
{
    CMainFrame *frame = start(1);
    const QStringList noDocument = {
        "&File", "  &New\tCtrl+N", "  &Open...\tCtrl+O", "  &Close", "-", "  Recent File", "-", "  E&xit",
        "&Help", "  &About Zenvok...",
    };
    EXPECT_EQ(menuTexts(frame->m_wndMenuBar), noDocument);
    // The recent-file entry is shown but disabled.
    EXPECT_FALSE(menuAction(frame->m_wndMenuBar, ID_FILE_MRU_FILE1)->isEnabled());

    theApp.OnFileNew();
    const QStringList withDocument = {
        "&File", "  &New\tCtrl+N", "  &Open...\tCtrl+O", "  &Close", "  &Save\tCtrl+S", "  Save &As...", "-",
        "  Export PNG", "  Export EMF", "-", "  Recent File", "-", "  E&xit",
        "&Edit", "  Type", "  &Undo\tCtrl+Z", "  &Redo\tCtrl+Shift+Z", "  Cu&t\tCtrl+X", "  &Copy\tCtrl+C",
        "  &Paste\tCtrl+V", "  Edit Word", "  Change Letters", "  Show Changeables", "  Select All", "  DeSelectAll", "-",
        "  Lock Letters", "  UnLock Letters", "-", "  Delete Letters", "-", "  Export Quality",
        "&Help", "  Help", "  &About Zenvok...",
    };
    EXPECT_EQ(menuTexts(frame->m_wndMenuBar), withDocument);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Zenvok"));

    frame->ActiveChild()->close();
    // Events are handled so the child's close finishes before the menus are read.
    QApplication::processEvents();
    EXPECT_EQ(menuTexts(frame->m_wndMenuBar), noDocument);
}

TEST_F(AppTest, MainToolbarButtonsSeparatorsAndTooltips)
{
    CMainFrame *frame = start(1);
    QToolBar *bar = frame->m_wndToolBar;
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Standard"));
    QList<int> commands;
    int separators = 0;
    // Separators are counted apart. A combo box placed on the bar is identified by the combo's own
    // commandId; other actions by theirs, and actions with no commandId, such as the customize
    // button, are skipped.
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            ++separators;
        else if (auto *combo = qobject_cast<QComboBox *>(bar->widgetForAction(action)))
            commands << combo->property("commandId").toInt();
        else if (action->property("commandId").toInt() != 0)
            commands << action->property("commandId").toInt();
    }
    // The order of the bar's commands, left to right.
    const QList<int> expected = {57600, 57601, 57603, 57635, 57634, 57637, 37786, 32771, 32772, 32775, 32777, 32782, 32783,
                                 32841, 32807, 32808, 32809, 32837, 32780, 32815, 32810, 32835, 32816, 32817, 32819, 57664};
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(separators, 9);
    EXPECT_NE(bar->findChild<QWidget *>(QStringLiteral("customizeButton")), nullptr);

    // Only the six framework commands have tooltips; with a document open
    // they carry their accelerator.
    int withTip = 0;
    // Only actions with a command are counted, so the customize button's tip does not count.
    for (QAction *action : bar->actions())
        if (!CMainFrame::ToolTipOf(action).isEmpty() && action->property("commandId").toInt() != 0)
            ++withTip;
    EXPECT_EQ(withTip, 6);
    EXPECT_EQ(CMainFrame::ToolTipOf(barAction(bar, ID_FILE_NEW)), QStringLiteral("New"));
    theApp.OnFileNew();
    // Once a document is open, a tooltip gets the accelerator in parentheses after its text.
    EXPECT_EQ(CMainFrame::ToolTipOf(barAction(bar, ID_FILE_NEW)), QStringLiteral("New (Ctrl+N)"));
    EXPECT_EQ(CMainFrame::ToolTipOf(barAction(bar, ID_EDIT_PASTE)), QStringLiteral("Paste (Ctrl+V)"));
    EXPECT_TRUE(CMainFrame::ToolTipOf(barAction(bar, ID_TYPE_MODE)).isEmpty());

    // Every button has a picture, and no two pictures are alike.
    QList<QImage> pictures;
    for (QAction *action : bar->actions()) {
        // Actions without a command and the word-size selector are skipped; the rest are compared
        // as 24 x 24 images, so two alike pictures fail.
        if (action->property("commandId").toInt() == 0 || action->property("commandId").toInt() == ID_WORD_SIZE)
            continue;
        const QImage image = action->icon().pixmap(24, 24).toImage();
        EXPECT_FALSE(image.isNull()) << action->property("commandId").toInt();
        EXPECT_FALSE(pictures.contains(image)) << action->property("commandId").toInt();
        pictures << image;
    }
}

// Each stamping button of the symbol bar shows the symbol its tool stamps:
// the numbered picture while no drawing is there, the drawing once it is, and
// the second set's drawing once text was typed with pen 7.
TEST_F(AppTest, SymbolButtonsShowTheSymbolEachToolStamps)
{
    const auto iconOf = [](QAction *action) { return action->icon().pixmap(32, 32).toImage(); };
    // The stamping buttons are those whose command is at or above ID_SYMBOL_TOOL_FIRST; a button's
    // tool number is its command minus that first value.
    const auto stampButtons = [](CMainFrame *frame) {
        QList<QAction *> buttons;
        for (QAction *action : frame->m_wndSymbolBar->actions())
            if (action->property("commandId").toInt() >= ID_SYMBOL_TOOL_FIRST)
                buttons << action;
        return buttons;
    };

    // With no symbol drawings, each button shows symbolToolIcon for its tool number.
    CMainFrame *frame = start(1); // no Symbols folder yet
    QList<QAction *> buttons = stampButtons(frame);
    ASSERT_EQ(buttons.size(), 16);
    for (QAction *action : buttons) {
        const int tool = action->property("commandId").toInt() - ID_SYMBOL_TOOL_FIRST;
        EXPECT_EQ(iconOf(action), symbolToolIcon(tool).pixmap(32, 32).toImage()) << tool;
    }
    // The program is shut down so the next start loads the drawings written below.
    theApp.ExitInstance();

    // Squares filling their frames: black for the first set, red for the second.
    for (const zenvok::catalogue::CatalogueEntry &e : zenvok::catalogue::symbolEntries()) {
        zenvok::EmfWriter w;
        w.setFrame(QRectF(0, 0, 100, 100));
        QPainterPath square;
        square.addRect(0, 0, 100, 100);
        // Glyphs from 10031 up get a red square and the rest a black one, so the pixel colour
        // tells which set a button shows.
        w.fillPath(square, e.glyph >= 10031 ? Qt::red : Qt::black);
        zenvok::test::writeEntries(m_dir.path(), std::array{e}, w.toBytes());
    }
    frame = start(1);
    buttons = stampButtons(frame);
    for (QAction *action : buttons)
        EXPECT_EQ(iconOf(action).pixelColor(16, 16), QColor(Qt::black)) << action->property("commandId").toInt();
    // Index 6 is the seventh pen; storing it as the last pen typed switches the buttons to the
    // second set, the red squares.
    zenvok::Settings::WriteProfileInt(zenvok::settings::kLastTypedPen, 6);
    QEventLoop idle; // the buttons follow when the event loop waits, as the program's does
    // The loop quits after 50 ms, giving the idle updates time to run.
    QTimer::singleShot(50, &idle, &QEventLoop::quit);
    idle.exec();
    for (QAction *action : buttons)
        EXPECT_EQ(iconOf(action).pixelColor(16, 16), QColor(Qt::red)) << action->property("commandId").toInt();
}

// The symbol bar sits only along the bottom and cannot be moved; it has 16 buttons, all without
// tooltips, one separator, no customize button, and it is not among the customizable toolbars.
TEST_F(AppTest, SymbolToolbarIsLockedAlongTheBottom)
{
    CMainFrame *frame = start(1);
    QToolBar *bar = frame->m_wndSymbolBar;
    EXPECT_EQ(frame->toolBarArea(bar), Qt::BottomToolBarArea);
    EXPECT_EQ(bar->allowedAreas(), Qt::BottomToolBarArea);
    EXPECT_FALSE(bar->isMovable());
    int buttons = 0;
    int separators = 0;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            ++separators;
        else if (action->property("commandId").toInt() != 0) {
            ++buttons;
            EXPECT_TRUE(CMainFrame::ToolTipOf(action).isEmpty());
        }
    }
    EXPECT_EQ(buttons, 16);
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(bar->findChild<QWidget *>(QStringLiteral("customizeButton")), nullptr);
    EXPECT_FALSE(frame->CustomizableToolbars().contains(bar));
}

TEST_F(AppTest, AcceleratorsWorkOnlyWithADocument)
{
    CMainFrame *frame = start(1);
    // Before any document is open, Ctrl+N creates no child frame.
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(frame->ChildFrames().isEmpty());

    theApp.OnFileNew();
    ASSERT_EQ(frame->ChildFrames().size(), 1);
    QList<QKeySequence> keys;
    // The shortcuts of all the frame's actions are gathered, and each listed key must be among
    // them.
    for (QAction *action : frame->actions())
        keys << action->shortcut();
    for (const char *key : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+X", "Shift+Del", "Ctrl+C", "Ctrl+Ins", "Ctrl+V",
                            "Shift+Ins", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+A", "Ctrl+D", "Ctrl+T", "Alt+A", "Alt+Z",
                            "Alt+C", "Alt+X", "Alt+V", "Alt+B", "F6", "Shift+F6"})
        EXPECT_TRUE(keys.contains(QKeySequence(QString::fromLatin1(key)))) << key;

    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    frame->activateWindow();
    view->setFocus();
    EXPECT_TRUE(view->Modes().bTypeOnRightClick);
    // Alt+A turns type mode off.
    QTest::keyClick(view, Qt::Key_A, Qt::AltModifier); // type mode off
    EXPECT_FALSE(view->Modes().bTypeOnRightClick);
    // With the view focused, Ctrl+N now opens a second document.
    QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame->ChildFrames().size(), 2);
}

// For each stored launch count the program starts fresh. Of these cases only 3 and the largest int
// open an empty document; the count written back is one more than stored, except the largest int,
// which is written back unchanged.
TEST_F(AppTest, LaunchCounterDecidesTheEmptyDocument)
{
    struct Case {
        int stored;
        bool opensDocument;
        int written;
    };
    const Case cases[] = {
        {1, false, 2}, {2, false, 3}, {3, true, 4}, {0, false, 1}, {-5, false, -4},
        {std::numeric_limits<int>::max(), true, std::numeric_limits<int>::max()},
    };
    for (const Case &c : cases) {
        CMainFrame *frame = start(c.stored);
        EXPECT_EQ(frame->ChildFrames().size(), c.opensDocument ? 1 : 0) << c.stored;
        if (c.opensDocument) {
            // The first empty document is titled "Qarvel1".
            EXPECT_EQ(frame->ActiveChild()->DocumentTitle(), QStringLiteral("Qarvel1"));
        }
        EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("launch_count"), 0), c.written);
        EXPECT_TRUE(frame->isMaximized());
        // Shutting down between cases so the next start reads its own count.
        theApp.ExitInstance();
    }
}

TEST_F(AppTest, FirstStartWithNoSettingsCountsFromOne)
{
    // With no settings at all, the start behaves like a stored count of 1: no document, and 2 is
    // written.
    ASSERT_TRUE(theApp.InitInstance({}));
    EXPECT_TRUE(theApp.MainFrame()->ChildFrames().isEmpty());
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("launch_count"), 0), 2);
}

// Settings that cannot be written (the settings file is a folder, or a
// read-only file): the program starts as at a first start and tells the user
// once in the run, with the file's place, that its settings cannot be kept.
TEST_F(AppTest, SettingsThatCannotBeKeptAreToldOncePerRun)
{
    struct Case {
        const char *name;
        std::function<QString()> prepare; // the settings file's path
    };
    const Case cases[] = {
        {"a folder", [&] {
             // mkpath makes a folder where the settings file should be.
             QDir(m_dir.path()).mkpath(QStringLiteral("folder/settings.ini"));
             return path(QStringLiteral("folder/settings.ini"));
         }},
        {"a read-only file", [&] {
             const QString file = path(QStringLiteral("readonly.ini"));
             QFile f(file);
             (void)f.open(QIODevice::WriteOnly);
             // The read-only file holds a launch count of 7, which never opens a document since
             // the file cannot be used.
             f.write("[fnt]\nlaunch_count=7\n");
             f.close();
             f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return file;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString settingsFile = c.prepare();
        // If the file can still be opened for appending, as it can for a user allowed to write any
        // file, the case cannot be shown and is skipped.
        if (QFileInfo(settingsFile).isFile() && QFile(settingsFile).open(QIODevice::Append)) {
            std::cout << "[ SKIPPED  ] " << c.name << ": this user may write any file\n";
            continue;
        }
        // Two runs: the notice comes once in each run, not once ever.
        for (int run = 0; run < 2; ++run) {
            zenvok::Settings::useFile(settingsFile);
            QStringList told;
            // Records the text of the message box, or a placeholder if another window was the
            // modal one, then closes it.
            const auto tell = [&told](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                told << (box ? box->text() : QStringLiteral("another window"));
                modal->close();
            };
            onNextModal(tell);
            ASSERT_TRUE(theApp.InitInstance({}));
            // The unreadable file gives no count, so the start is like a first start, with no
            // document.
            EXPECT_TRUE(theApp.MainFrame()->ChildFrames().isEmpty()); // as at a first start
            QElapsedTimer clock;
            clock.start();
            // The notice comes later through the event loop; events are handled in 20 ms slices
            // for up to five seconds until it arrives.
            while (told.isEmpty() && clock.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(QStringLiteral("cannot keep its settings"))) << told[0].toStdString();
            // The message shows the settings file's place with the platform's separators.
            EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(settingsFile))) << told[0].toStdString();
            // Later writes of the same run tell nothing more.
            onNextModal(tell);
            // The write reports failure, and 100 ms later no second notice has come.
            EXPECT_FALSE(zenvok::Settings::WriteProfileInt(QStringLiteral("fnt"), QStringLiteral("exprt_q"), 5));
            QTest::qWait(100);
            EXPECT_EQ(told.size(), 1);
            // The watchers still waiting, among them the one armed just above, are deleted and the
            // list emptied, so none acts in the next run.
            for (const QPointer<QTimer> &timer : pendingWatchers())
                delete timer.data();
            pendingWatchers().clear();
            theApp.ExitInstance();
        }
    }
}

// start(3) opens Qarvel1, and each new document takes the next number; every child window carries
// the same title, and the documents sit in closable tabs.
TEST_F(AppTest, NewDocumentsAreNumbered)
{
    CMainFrame *frame = start(3);
    theApp.OnFileNew();
    theApp.OnFileNew();
    QStringList titles;
    for (CChildFrame *child : frame->ChildFrames())
        titles << child->DocumentTitle();
    EXPECT_EQ(titles, (QStringList{"Qarvel1", "Qarvel2", "Qarvel3"}));
    for (CChildFrame *child : frame->ChildFrames())
        EXPECT_EQ(child->windowTitle(), QStringLiteral("MyZenvok"));
    EXPECT_EQ(frame->MdiArea()->viewMode(), QMdiArea::TabbedView);
    EXPECT_TRUE(frame->MdiArea()->tabsClosable());
}

TEST_F(AppTest, WordSizeSelectorItemsResetAndSelection)
{
    CMainFrame *frame = start(3);
    QComboBox *combo = CMainFrame::GetScaleComboButton();
    ASSERT_NE(combo, nullptr);
    QStringList labels;
    for (int i = 0; i < combo->count(); ++i)
        labels << combo->itemText(i);
    // Nine sizes, the last shown as "+60".
    EXPECT_EQ(labels, (QStringList{"10", "20", "25", "30", "35", "40", "45", "50", "+60"}));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_TRUE(combo->isEnabled());

    CMainFrame::SelectScaleComboItem(8);
    EXPECT_EQ(CMainFrame::GetScaleComboButton()->currentIndex(), 8);
    // Index 9 lies past the last item, 8, and is ignored.
    CMainFrame::SelectScaleComboItem(9); // beyond the items: unchanged
    EXPECT_EQ(CMainFrame::GetScaleComboButton()->currentIndex(), 8);

    // Resetting the toolbar rebuilds it with its selector back at the first item.
    frame->ResetToolbar(frame->m_wndToolBar);
    EXPECT_EQ(CMainFrame::GetScaleComboButton()->currentIndex(), 0);

    // Without a document nothing handles the selector: it is disabled.
    frame->ActiveChild()->close();
    QApplication::processEvents();
    frame->Router().updateCommands();
    EXPECT_FALSE(CMainFrame::GetScaleComboButton()->isEnabled());
}

TEST_F(AppTest, ScaleToIndexMapping)
{
    // Values snap down to an item: 0.015 gives 0, 0.045 gives 3 and 0.089999 gives 7; 0.09 and all
    // larger values give the last item, 8; NaN gives -1.
    EXPECT_EQ(scaleComboIndexFor(0.015f), 0);
    EXPECT_EQ(scaleComboIndexFor(0.02f), 1);
    EXPECT_EQ(scaleComboIndexFor(0.045f), 3);
    EXPECT_EQ(scaleComboIndexFor(0.089999f), 7);
    EXPECT_EQ(scaleComboIndexFor(0.09f), 8);
    EXPECT_EQ(scaleComboIndexFor(0.12f), 8);
    EXPECT_EQ(scaleComboIndexFor(std::numeric_limits<float>::quiet_NaN()), -1);
    // Each of these sizes maps to its own position.
    const float sizes[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(scaleComboIndexFor(sizes[i]), i) << i;
}

TEST_F(AppTest, CustomizeDialogUserToolbarsAndReset)
{
    CMainFrame *frame = start(3);
    // The dialog opens without a modal loop, so the test keeps running while it is shown.
    frame->Router().execute(ID_VIEW_CUSTOMIZE);
    auto *dialog = qobject_cast<ToolbarCustomizeDlg *>(frame->m_customizeDialog.data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    // The dialog's own copy of the selector shows "60" without the plus sign.
    EXPECT_EQ(dialog->scaleComboCopy()->currentIndex(), 2);
    EXPECT_EQ(dialog->scaleComboCopy()->itemText(8), QStringLiteral("60"));

    // A toolbar of the user's own with a second selector.
    QToolBar *mine = dialog->newToolbar(QStringLiteral("Mine"));
    dialog->addCommand(ID_LOCK_LETTERS);
    dialog->addCommand(ID_WORD_SIZE);
    // A user toolbar lists its commands in the order added and gets its own customize button; its
    // selector is a second one, also labelled "60".
    EXPECT_EQ(frame->ToolbarItems(mine), (std::vector<int>{ID_LOCK_LETTERS, ID_WORD_SIZE}));
    EXPECT_NE(mine->findChild<QWidget *>(QStringLiteral("customizeButton")), nullptr);
    const QList<QComboBox *> combos = allScaleCombos();
    ASSERT_EQ(combos.size(), 2);
    EXPECT_EQ(combos[1]->itemText(8), QStringLiteral("60"));
    // Selecting reaches both lists; reading takes the first toolbar's.
    CMainFrame::SelectScaleComboItem(4);
    EXPECT_EQ(combos[0]->currentIndex(), 4);
    EXPECT_EQ(combos[1]->currentIndex(), 4);
    combos[1]->setCurrentIndex(7);
    EXPECT_EQ(CMainFrame::GetScaleComboButton(), combos[0]);

    // Remove the selector from the main toolbar, then reset it.
    dialog->selectToolbar(frame->m_wndToolBar);
    std::vector<int> items = frame->ToolbarItems(frame->m_wndToolBar);
    const auto at = std::find(items.begin(), items.end(), ID_WORD_SIZE);
    ASSERT_NE(at, items.end());
    // The selector's position in the item list is the index that removeItem takes.
    dialog->removeItem(static_cast<int>(at - items.begin()));
    // With the main toolbar's selector gone, the getter falls back to the user toolbar's.
    EXPECT_EQ(CMainFrame::GetScaleComboButton(), combos[1]);
    dialog->resetSelected();
    // Resetting restores the main toolbar's default items, with a new selector at the first item,
    // labelled "+60" again.
    EXPECT_EQ(frame->ToolbarItems(frame->m_wndToolBar), std::vector<int>(mainToolbarItems().begin(), mainToolbarItems().end()));
    ASSERT_NE(CMainFrame::GetScaleComboButton(), nullptr);
    EXPECT_EQ(CMainFrame::GetScaleComboButton()->currentIndex(), 0);
    EXPECT_EQ(CMainFrame::GetScaleComboButton()->itemText(8), QStringLiteral("+60"));

    dialog->selectToolbar(mine);
    // Deleting the user toolbar leaves only the main one customizable.
    dialog->deleteSelected();
    EXPECT_EQ(frame->CustomizableToolbars().size(), 1);
    dialog->close();
}

TEST_F(AppTest, FrameCommandsWithoutADocument)
{
    CMainFrame *frame = start(1);
    // Without a document the view's commands are neither enabled nor checked; export quality and
    // help stay enabled.
    for (int command : {ID_TYPE_MODE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_SHOW_FULL_PAGE}) {
        const zenvok::CmdUI ui = frame->Router().query(command);
        EXPECT_FALSE(ui.enabled()) << command;
        EXPECT_FALSE(ui.checked()) << command;
    }
    EXPECT_TRUE(frame->Router().query(ID_EXPORT_QUALITY).enabled());
    EXPECT_TRUE(frame->Router().query(ID_HELP_PDF).enabled());
    // With no help file present, the command does nothing.
    frame->Router().execute(ID_HELP_PDF); // no help file here: nothing happens
}

TEST_F(AppTest, ZoomToolsToggleAndSwitch)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    auto &router = frame->Router();
    // m_nZoomTool follows the sequence below: 0 for none, 1 for zoom in, 2 for zoom out. Choosing
    // the other tool switches to it, and choosing the active one again turns it off, 2 going to 0.
    router.execute(ID_ZOOM_OUT);
    EXPECT_EQ(view->m_nZoomTool, 2);
    EXPECT_TRUE(router.query(ID_ZOOM_OUT).checked());
    router.execute(ID_ZOOM_IN);
    EXPECT_EQ(view->m_nZoomTool, 1);
    EXPECT_TRUE(router.query(ID_ZOOM_IN).checked());
    EXPECT_FALSE(router.query(ID_ZOOM_OUT).checked());
    router.execute(ID_ZOOM_OUT);
    EXPECT_EQ(view->m_nZoomTool, 2);
    router.execute(ID_ZOOM_OUT);
    EXPECT_EQ(view->m_nZoomTool, 0);
    // Type mode toggles each time: off, then on again.
    router.execute(ID_TYPE_MODE);
    EXPECT_FALSE(view->Modes().bTypeOnRightClick);
    EXPECT_FALSE(router.query(ID_TYPE_MODE).checked());
    router.execute(ID_TYPE_MODE);
    EXPECT_TRUE(router.query(ID_TYPE_MODE).checked());
    EXPECT_TRUE(router.query(ID_SHOW_FULL_PAGE).enabled());
    EXPECT_FALSE(router.query(ID_SHOW_FULL_PAGE).checked());
}

TEST_F(AppTest, ExportQualityCommandStoresOnlyOnOk)
{
    CMainFrame *frame = start(1);
    // Escape cancels, and nothing is stored: the read falls back to -1.
    onNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    frame->Router().execute(ID_EXPORT_QUALITY);
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("exprt_q"), -1), -1);

    onNextModal([](QWidget *modal) {
        auto *slider = modal->findChild<QSlider *>();
        slider->setFocus();
        // End moves the slider to 1000, and OK stores that value.
        QTest::keyClick(slider, Qt::Key_End);
        static_cast<QDialog *>(modal)->accept();
    });
    frame->Router().execute(ID_EXPORT_QUALITY);
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("exprt_q"), -1), 1000);

    // A stored value out of range is shown as stored and written back unchanged.
    zenvok::Settings::WriteProfileInt(QStringLiteral("fnt"), QStringLiteral("exprt_q"), 5000);
    QString shown;
    int sliderAt = -1;
    onNextModal([&](QWidget *modal) {
        sliderAt = modal->findChild<QSlider *>()->value();
        // The label showing the stored value is found by its text.
        for (QLabel *label : modal->findChildren<QLabel *>())
            if (label->text() == QStringLiteral("5000"))
                shown = label->text();
        static_cast<QDialog *>(modal)->accept();
    });
    frame->Router().execute(ID_EXPORT_QUALITY);
    EXPECT_EQ(sliderAt, 1000);
    EXPECT_EQ(shown, QStringLiteral("5000"));
    // The out-of-range value is written back as stored, not clamped to the slider's 1000.
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("exprt_q"), -1), 5000);
}

TEST_F(AppTest, LooksAreStoredAndDistinct)
{
    // The stored look 212 is read at start, kept in m_nAppLook and in the settings, and reported
    // checked; with it smart docking is on.
    zenvok::Settings::WriteProfileInt(QStringLiteral("Workspace"), QStringLiteral("ZenvokLook"), 212);
    CMainFrame *frame = start(1);
    EXPECT_EQ(theApp.m_nAppLook, 212u);
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("Workspace"), QStringLiteral("ZenvokLook"), 0), 212);
    EXPECT_TRUE(frame->m_bSmartDocking);
    EXPECT_TRUE(frame->Router().query(212).checked());
    EXPECT_FALSE(frame->Router().query(210).checked());

    // Every look that the table makes distinct has a window colour of its own.
    QList<QRgb> windows;
    // Each look chosen is stored, and gives a window colour unlike every earlier one; smart
    // docking is on only for looks from 208 up.
    for (unsigned id : {205u, 206u, 207u, 208u, 209u, 210u, 215u, 216u, 217u, 218u, 219u}) {
        frame->Router().execute(static_cast<int>(id));
        EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("Workspace"), QStringLiteral("ZenvokLook"), 0),
                  static_cast<int>(id));
        const QRgb window = QApplication::palette().color(QPalette::Window).rgb();
        EXPECT_FALSE(windows.contains(window)) << id;
        windows << window;
        EXPECT_EQ(frame->m_bSmartDocking, id >= 208) << id;
    }
    // 211 to 214 and unknown values keep the Office 2007 colour style last chosen (218: aqua).
    frame->Router().execute(213);
    // windows[9] is the colour recorded for look 218.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgb(), windows[9]);
    // An unknown value is still stored as given.
    frame->OnApplicationLook(500);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgb(), windows[9]);
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("Workspace"), QStringLiteral("ZenvokLook"), 0), 500);
    frame->OnApplicationLook(210);
}

TEST_F(AppTest, QuickMenuHidesAndRestoresButtonsInTheirPlace)
{
    CMainFrame *frame = start(1);
    QToolBar *bar = frame->m_wndToolBar;
    // The customize button's menu fills its submenus when aboutToShow is emitted, so toggle emits
    // it before searching them for the label.
    auto *button = bar->findChild<QToolButton *>(QStringLiteral("customizeButton"));
    ASSERT_NE(button, nullptr);
    QMenu *menu = button->menu();
    auto toggle = [&](const QString &label) {
        emit menu->aboutToShow();
        for (QAction *top : menu->actions())
            if (top->menu())
                for (QAction *item : top->menu()->actions())
                    if (item->text() == label)
                        item->trigger();
    };
    const std::vector<int> original = frame->ToolbarItems(bar);
    // Hiding a button removes only its command, keeping the others in order; showing it again puts
    // it back in its old place.
    toggle(QStringLiteral("Lock Letters"));
    std::vector<int> without = original;
    std::erase(without, ID_LOCK_LETTERS);
    EXPECT_EQ(frame->ToolbarItems(bar), without);
    EXPECT_EQ(barAction(bar, ID_LOCK_LETTERS), nullptr);
    toggle(QStringLiteral("Lock Letters"));
    EXPECT_EQ(frame->ToolbarItems(bar), original);
    EXPECT_NE(barAction(bar, ID_LOCK_LETTERS), nullptr);

    // "Customize..." at the end of the quick menu opens the dialog.
    emit menu->aboutToShow();
    // The last action of the quick menu opens the customize dialog.
    menu->actions().last()->trigger();
    ASSERT_FALSE(frame->m_customizeDialog.isNull());
    frame->m_customizeDialog->close();
}
