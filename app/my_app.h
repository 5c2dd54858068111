#pragma once
// The application object: starts the program (settings, the document type,
// the main frame, the command line, then the glyph catalogue), answers New,
// Open, the recent files and About, and shuts down.
#include "platform/command_table.h"
#include "platform/settings_keys.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace zenvok::app {
class TextEntryDialogPrompt;
}

class CMainFrame;
class CChildFrame;

class CMyApp {
public:
    static constexpr const char *kRegistryKey = "Zenvok";
    static constexpr const char *kDocumentName = "Qarvel";
    static constexpr int kRecentFileCount = 4;
    static constexpr unsigned kDefaultLook = zenvok::settings::kAppLook.defaultValue;
    static constexpr const char *kOleFailedMessage =
        "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";

    CMyApp();
    ~CMyApp();
    CMyApp(const CMyApp &) = delete;
    CMyApp &operator=(const CMyApp &) = delete;

    // Start-up with the program's arguments (without the program name).
    // False ends the program.
    bool InitInstance(const QStringList &arguments);
    int ExitInstance();

    // File New: a new empty document "Qarvel1", "Qarvel2", ...
    CChildFrame *OnFileNew();
    // File Open with the open dialog.
    void OnFileOpen();
    // Opens the document at path; null when it cannot be read (the user was told).
    CChildFrame *OpenDocumentFile(const QString &path);
    void OnAppAbout();

    // The recent-file list, newest first (at most four).
    QStringList RecentFiles() const;
    void AddToRecentFileList(const QString &path);

    // The launch count after this start, from the count read: one more,
    // except that it stops at the largest integer.
    static int NextLaunchCount(int read);

    CMainFrame *MainFrame() const { return m_pMainWnd; }

    unsigned m_nAppLook = kDefaultLook;

private:
    void BuildCommands();

    CMainFrame *m_pMainWnd = nullptr;
    std::unique_ptr<zenvok::app::TextEntryDialogPrompt> m_textPrompt;
    zenvok::CommandTable m_commands;
    int m_nextUntitled = 1;
};

extern CMyApp theApp;
