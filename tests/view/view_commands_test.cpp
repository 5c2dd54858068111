// The view's command table: ids, texts and accelerators, the enabled and
// checked states that its update handlers give a new view, and commands run
// (or not) through menus, toolbars and accelerators of a window.
#include "platform/command_router.h"
#include "view/view_commands.h"
#include "test_support/view_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace viewtest;
namespace cmd = zenvok::view::cmd;
using zenvok::CmdUI;
using zenvok::CommandRouter;

namespace {

// Runs a command's update handler; nullopt tells a missing handler apart from a disabled command.
std::optional<CmdUI> update(const CMyView &view, zenvok::CommandId id)
{
    const auto *handler = view.Commands().updateHandler(id);
    if (!handler)
        return std::nullopt;
    CmdUI ui(id);
    (*handler)(ui);
    return ui;
}

QString keysOf(const zenvok::CommandInfo &info)
{
    // Joins the shortcuts with ", ", the form the rows below expect.
    QStringList keys;
    for (const QKeySequence &k : info.shortcuts)
        keys << k.toString();
    return keys.join(", ");
}

} // namespace

TEST(ViewCommands, TextsAndAcceleratorsInTableOrder)
{
    // Rows follow the table's order; an empty text or key string means the entry has none.
    struct Row {
        int id;
        const char *text;
        const char *keys;
    } rows[] = {
        {32780, "ReSize Selected Words", "Ctrl+T"},
        {57635, "Cu&t", "Ctrl+X, Shift+Del"},
        {57634, "&Copy", "Ctrl+C, Ctrl+Ins"},
        {57637, "&Paste", "Ctrl+V, Shift+Ins"},
        {32782, "&Undo", "Ctrl+Z"},
        {32783, "&Redo", "Ctrl+Shift+Z"},
        {57603, "&Save", "Ctrl+S"},
        {37786, "", ""},
        {32787, "Symbol1", ""},
        {32788, "Symbol 2", ""},
        {32807, "Edit Word", "Alt+Z"},
        {32809, "Change Letters", "Alt+C"},
        {32808, "Show Changeables", "Alt+X"},
        {32815, "export as emf file", ""},
        {32811, "export as eps file", ""},
        {32812, "export as pdf file", ""},
        {32810, "export as png file", ""},
        {32813, "export as post script or ai file", ""},
        {32816, "Lock Letters", "Alt+V"},
        {32817, "UnLock Letters", "Alt+B"},
        {32819, "Delete Letters", ""},
        {32920, "Select All", "Ctrl+A"},
        {32918, "Export As Post Script .ps", ""},
        {32917, "", ""},
        {32919, "Export As PDF .pdf", ""},
        {32916, "Export PNG", ""},
        {38819, "Export EMF", ""},
        {32837, "", ""},
        {32844, "DeSelectAll", "Ctrl+D"},
        {32841, "", ""},
    };
    // The table holds 8 + 19 + 20 = 47 entries; the rows below check 30 of them.
    const auto &infos = zenvok::view::viewCommandInfos();
    ASSERT_EQ(infos.size(), 8u + 19u + 20u);
    size_t at = 0;
    for (const Row &row : rows) {
        // Each search starts at the previous match, so an id that sits earlier than its row, or is
        // absent, fails the test.
        const auto it = std::find_if(infos.begin() + static_cast<long>(at), infos.end(),
                                     [&](const zenvok::CommandInfo &s) { return s.id == row.id; });
        ASSERT_NE(it, infos.end()) << row.id << " missing or out of order";
        at = static_cast<size_t>(it - infos.begin());
        EXPECT_EQ(it->text, QString::fromLatin1(row.text)) << row.id;
        EXPECT_EQ(keysOf(*it), QString::fromLatin1(row.keys)) << row.id;
    }
    // All 19 ids from 32787 to 32805 have entries; 32806, just past them, has none.
    for (int k = 0; k < 19; ++k)
        EXPECT_NE(zenvok::view::viewCommandInfo(32787 + k), nullptr);
    EXPECT_EQ(zenvok::view::viewCommandInfo(32806), nullptr);
}

TEST(ViewCommands, UpdateStatesOfANewView)
{
    ShownView s;
    const CMyView &v = *s.view;
    struct Row {
        int id;
        bool enabled;
        bool checked;
    } rows[] = {
        {32780, false, false}, {57635, false, false}, {57634, false, false}, {32782, false, false},
        {32783, false, false}, {57603, false, false}, {32787, true, false},  {32805, true, false},
        {32807, false, false}, {32809, false, false}, {32808, false, false}, {32815, false, false},
        {32811, false, false}, {32812, false, false}, {32810, false, false}, {32813, false, false},
        {32816, false, false}, {32817, false, false}, {32819, false, false}, {32920, false, false},
        {32837, false, false}, {32844, false, false}, {32841, true, false},
    };
    // A new view has an update handler for every listed id; only three are enabled and none is
    // checked.
    for (const Row &row : rows) {
        const auto ui = update(v, row.id);
        ASSERT_TRUE(ui) << row.id;
        EXPECT_EQ(ui->enabled(), row.enabled) << row.id;
        EXPECT_EQ(ui->checked(), row.checked) << row.id;
    }
}

TEST(ViewCommands, UpdateStatesFollowTheViewsFlags)
{
    ShownView s;
    CMyView &v = *s.view;
    typeWord(v, 10, 10);
    // A typed word, a selection, four modes and locked letters together enable every id in the
    // list.
    v.SetHasSelection(true);
    ViewModes modes = v.Modes();
    modes.bResizeBox = true;
    // Symbol tool 3 checks id 32790, that is 32787 + 3; its neighbour 32789 stays enabled but
    // unchecked.
    modes.bSymbolTool[3] = true;
    modes.bChangeLettersMode = true;
    modes.bGuideTool = true;
    v.SetModes(modes);
    v.SetHasLockedLetters(true);
    struct Row {
        int id;
        bool enabled;
        bool checked;
    } rows[] = {
        {32780, true, true},   {57635, true, false},  {32782, true, false}, {57603, true, false},
        {32790, true, true},   {32789, true, false},  {32807, true, false}, {32809, true, true},
        {32808, true, false},  {32810, true, false},  {32816, true, false}, {32817, true, false},
        {32819, true, false},  {32920, true, false},  {32837, true, false}, {32841, true, true},
    };
    for (const Row &row : rows) {
        const auto ui = update(v, row.id);
        ASSERT_TRUE(ui) << row.id;
        EXPECT_EQ(ui->enabled(), row.enabled) << row.id;
        EXPECT_EQ(ui->checked(), row.checked) << row.id;
    }
    v.SetHasSelection(false);
    v.SetMode(&ViewModes::bDotSelected, true); // a secondary glyph alone: Delete and DeSelectAll only
    EXPECT_TRUE(update(v, 32819)->enabled());
    EXPECT_TRUE(update(v, 32844)->enabled());
    EXPECT_FALSE(update(v, 32816)->enabled());
    EXPECT_FALSE(update(v, 32780)->checked()); // the box check shows only with a selection
}

TEST(ViewCommands, CommandsWithoutAHandlerStayDisabled)
{
    ShownView s;
    CMyView &v = *s.view;
    v.SetHasSelection(true);
    CommandRouter router;
    // The router consults both the view's and the document's command tables.
    router.setTargets([&] { return CommandRouter::TargetList{&v.Commands(), &v.DocumentCommands()}; });
    // The view's update enables this export while there is a selection. With no handler in either
    // table, the router still reports it disabled and does not run it.
    EXPECT_TRUE(update(v, cmd::ExportEmfToFolder)->enabled());
    EXPECT_FALSE(router.query(cmd::ExportEmfToFolder).enabled());
    EXPECT_FALSE(router.execute(cmd::ExportEmfToFolder));
    EXPECT_FALSE(router.query(cmd::EditUndo).enabled());
    typeWord(v, 1, 1);
    EXPECT_TRUE(router.query(cmd::EditUndo).enabled());
    EXPECT_TRUE(router.query(cmd::FileSave).enabled()); // the view's update, the document's handler
}

TEST(ViewCommands, AcceleratorsMenusAndToolbarsRunOnlyEnabledCommands)
{
    CMyDoc doc; // outlives the window and its view
    FakeFrame frame;
    QTemporaryDir dir;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Settings are written to a file in the temporary folder.
    zenvok::Settings::useFile(dir.filePath("zenvok.ini"));
    auto *view = new CMyView(&doc, &frame);
    view->SetMetricsLookup(&fakeMetrics);
    layout->addWidget(view);
    view->OnInitialUpdate();

    CommandRouter router;
    router.setTargets([&] { return CommandRouter::TargetList{&view->Commands(), &view->DocumentCommands()}; });
    QMenu edit("&Edit");
    for (const zenvok::CommandId id : {cmd::EditUndo, cmd::EditRedo}) {
        // Each action is added to the window, so its shortcut fires while the view has focus, and
        // to the Edit menu.
        QAction *action = router.createAction(*zenvok::view::viewCommandInfo(id), &window);
        window.addAction(action);
        edit.addAction(action);
    }
    router.watchMenu(&edit);
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view->setFocus();

    typeWord(*view, 10, 10);
    typeWord(*view, 20, 20);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier); // the action still shows the new view's state
    EXPECT_EQ(view->page().size(), 2u);

    router.updateCommands(); // as after a command or when idle
    // After the refresh Undo is enabled, and each press takes back one word. States are refreshed
    // after each command, as the checks further down show without another updateCommands call.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->page().size(), 1u);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(view->page().empty());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier); // disabled: nothing happens
    EXPECT_TRUE(view->page().empty());
    // Once the page is empty, Undo is disabled and Redo is enabled.
    EXPECT_FALSE(edit.actions().at(0)->isEnabled());
    EXPECT_TRUE(edit.actions().at(1)->isEnabled());

    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view->page().size(), 1u);
    edit.actions().at(1)->trigger(); // as from the menu
    EXPECT_EQ(view->page().size(), 2u);
    EXPECT_FALSE(edit.actions().at(1)->isEnabled());
    // Redo is now disabled, so triggering it changes nothing.
    edit.actions().at(1)->trigger();
    EXPECT_EQ(view->page().size(), 2u);
}

namespace {

// Sends a context-menu event and reports the popup that opened, if any, closing it.
QStringList contextMenuOf(CMyView &view, QContextMenuEvent::Reason reason, QList<bool> *enabled)
{
    QStringList texts;
    bool opened = false;
    // The timer is set before the event is sent, so it fires whether the menu blocks sendEvent in
    // its own loop or opens without blocking. When it fires, it reads the menu's actions and
    // closes it.
    QTimer::singleShot(100, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened = true;
            for (QAction *action : menu->actions()) {
                texts << action->text();
                enabled->append(action->isEnabled());
            }
            menu->close();
        }
    });
    QContextMenuEvent event(reason, QPoint(20, 20), view.viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(view.viewport(), &event);
    // Waiting past the 100 ms timer makes it fire while texts and opened still exist, since its
    // lambda holds them by reference.
    if (!opened)
        QTest::qWait(150); // the timer still fires, finding nothing
    return texts;
}

} // namespace

TEST(ViewCommands, ContextMenuComesFromTheKeyboardOnly)
{
    ShownView s;
    QList<bool> enabled;
    // A mouse-reason event opens no menu, so enabled stays empty for the keyboard call that
    // follows.
    EXPECT_TRUE(contextMenuOf(*s.view, QContextMenuEvent::Mouse, &enabled).isEmpty());
    const QStringList texts = contextMenuOf(*s.view, QContextMenuEvent::Keyboard, &enabled);
    EXPECT_EQ(texts, (QStringList{"Cu&t", "&Copy", "&Paste"}));
    EXPECT_EQ(enabled, (QList<bool>{false, false, false})); // nothing selected, an empty clipboard
}
