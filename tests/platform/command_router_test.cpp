// The command layer: routing along targets, update handlers deciding enabled
// and checked states, and disabled commands never running from an action, a
// menu or an accelerator.
#include "platform/command_router.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using zenvok::CmdUI;
using zenvok::CommandRouter;
using zenvok::CommandTable;

namespace {

struct Fixture {
    CommandTable view;
    CommandTable frame;
    CommandRouter router;
    int viewRuns = 0;
    int frameRuns = 0;
    bool enabled = false;
    bool checked = false;

    Fixture()
    {
        view.on(1, [this] { ++viewRuns; });
        view.onUpdate(1, [this](CmdUI &ui) {
            ui.Enable(enabled);
            ui.SetCheck(checked);
        });
        frame.on(1, [this] { ++frameRuns; });
        frame.on(2, [this] { ++frameRuns; });     // handler, no update: enabled
        view.onUpdate(3, [](CmdUI &ui) { ui.Enable(true); }); // update, no handler: disabled
        frame.on(4, [this] { ++frameRuns; });     // handler in the frame, update in the view
        view.onUpdate(4, [this](CmdUI &ui) { ui.Enable(enabled); });
        router.setTargets([this] { return CommandRouter::TargetList{&view, &frame}; });
    }
};

} // namespace

TEST(CommandRouter, RoutesToTheFirstTargetAndHonoursTheUpdate)
{
    Fixture f;
    EXPECT_FALSE(f.router.query(1).enabled());
    EXPECT_FALSE(f.router.execute(1));
    EXPECT_EQ(f.viewRuns, 0);

    f.enabled = true;
    f.checked = true;
    EXPECT_TRUE(f.router.query(1).checked());
    EXPECT_TRUE(f.router.execute(1));
    EXPECT_EQ(f.viewRuns, 1);
    EXPECT_EQ(f.frameRuns, 0);

    struct Case {
        int id;
        bool enabled;
    } cases[] = {{2, true}, {3, false}, {4, true}, {99, false}};
    for (const Case &c : cases)
        EXPECT_EQ(f.router.query(c.id).enabled(), c.enabled) << c.id;

    f.enabled = false;
    EXPECT_FALSE(f.router.execute(4)); // the view's update rules over the frame's handler
    EXPECT_EQ(f.frameRuns, 0);
}

TEST(CommandRouter, ActionsFollowTheUpdateAfterEveryCommandAndBeforeAMenuShows)
{
    Fixture f;
    QWidget host;
    QAction *one = f.router.createAction({1, "One", {QKeySequence("Ctrl+K")}}, &host);
    QAction *two = f.router.createAction({2, "Two", {}}, &host);
    EXPECT_FALSE(one->isEnabled());
    EXPECT_TRUE(two->isEnabled());

    f.enabled = true;
    f.checked = true;
    two->trigger(); // another command: the pass after it refreshes the first
    EXPECT_TRUE(one->isEnabled());
    EXPECT_TRUE(one->isChecked());

    f.enabled = false;
    f.checked = false;
    QMenu menu;
    menu.addAction(one);
    f.router.watchMenu(&menu);
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    EXPECT_FALSE(one->isEnabled());
    EXPECT_FALSE(one->isChecked());
}

TEST(CommandRouter, DisabledCommandNeverRunsFromAnAcceleratorOrAStaleAction)
{
    Fixture f;
    QWidget host;
    QAction *one = f.router.createAction({1, "One", {QKeySequence("Ctrl+K")}}, &host);
    host.addAction(one);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();

    QTest::keyClick(&host, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f.viewRuns, 0);

    f.enabled = true;
    f.router.updateCommands();
    QTest::keyClick(&host, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f.viewRuns, 1);

    // The state changed after the last update pass: the action still looks
    // enabled, yet the command is checked again and not run.
    f.enabled = false;
    ASSERT_TRUE(one->isEnabled());
    one->trigger();
    EXPECT_EQ(f.viewRuns, 1);
    EXPECT_FALSE(one->isEnabled());
}

namespace {
// Runs the event loop until it has waited for events at least once.
void runUntilIdle()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

TEST(CommandRouter, IdleUpdatesRefreshTheActions)
{
    Fixture f;
    QWidget host;
    QAction *one = f.router.createAction({1, "One", {}}, &host);
    f.router.setIdleUpdates(true);
    f.enabled = true;
    runUntilIdle();
    EXPECT_TRUE(one->isEnabled());
    f.router.setIdleUpdates(false);
    f.enabled = false;
    runUntilIdle();
    EXPECT_TRUE(one->isEnabled());
}

TEST(CommandRouter, AThrowingHandlerDoesNotEscape)
{
    CommandTable table;
    table.on(7, [] { throw std::runtime_error("boom"); });
    CommandRouter router;
    router.setTargets([&] { return CommandRouter::TargetList{&table}; });
    EXPECT_NO_THROW(EXPECT_TRUE(router.execute(7)));
}
