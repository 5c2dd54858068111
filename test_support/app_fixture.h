#pragma once
// Starts the whole application for a test: a temporary settings file and a
// temporary current folder, the real main frame, and helpers that answer the
// modal dialogs the program opens.
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/my_app.h"
#include "platform/settings.h"
#include "view/my_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class AppTest : public ::testing::Test {
public:
    // Runs `act` on the next modal window that opens (polling, so that it also
    // works for dialogs opened from inside a command).
    static void onNextModal(std::function<void(QWidget *)> act);
    static QList<QPointer<QTimer>> &pendingWatchers()
    {
        static QList<QPointer<QTimer>> list;
        return list;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        zenvok::Settings::useFile(m_dir.filePath(QStringLiteral("settings.ini")));
    }

    void TearDown() override
    {
        // A watcher whose dialog never came must not answer the next test's.
        for (const QPointer<QTimer> &timer : pendingWatchers())
            delete timer.data();
        pendingWatchers().clear();
        theApp.ExitInstance();
        zenvok::Settings::useDefaultStore();
        QDir::setCurrent(m_oldCurrent);
    }

    // Starts the program; `launchCount` is what the settings hold before the start.
    CMainFrame *start(int launchCount = 3, const QStringList &arguments = {})
    {
        zenvok::Settings::WriteProfileInt(QStringLiteral("fnt"), QStringLiteral("launch_count"), launchCount);
        EXPECT_TRUE(theApp.InitInstance(arguments));
        CMainFrame *frame = theApp.MainFrame();
        EXPECT_NE(frame, nullptr);
        if (frame) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
        }
        return frame;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

inline void AppTest::onNextModal(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    pendingWatchers() << timer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(modal);
    });
    timer->start();
}
