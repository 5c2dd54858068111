/*
 * Runs the application from start to shutdown around one main frame. InitInstance names the
 * settings store and builds the New/Open/About command table, then creates the frame and hands it
 * that table and the text prompt. It then opens the document from the command line or a new one,
 * maximises the window, and loads the glyph catalogue last. New and Open both wrap a CMyDoc in a
 * CChildFrame added to the frame, and opening feeds the recent-file list, which is kept in four
 * settings entries and pushed to the menus through the frame. ExitInstance clears the
 * registrations before deleting the frame and the prompt.
 */
#include "app/my_app.h"

#include "app/about_dlg.h"
#include "app/child_frame.h"
#include "app/document_dialogs.h"
#include "app/main_frame.h"
#include "app/resource_ids.h"
#include "app/text_entry_prompt.h"
#include "model/my_doc.h"
#include "platform/settings.h"

#include <QApplication>
#include <QScreen>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMessageBox>
#include <QTimer>

#include <limits>

using namespace zenvok;
using namespace zenvok::app;

// The one application object, declared extern in the header so other files can reach it.
CMyApp theApp;

namespace {

QString settingsNotKeptMessage(const QString &location)
{
    return QStringLiteral("Zenvok cannot keep its settings: %1 cannot be written.\n\n"
                          "The program works, but the settings of this run (the pen, the export quality, "
                          "the recent files, the page size) will be gone at the next start.")
        .arg(QDir::toNativeSeparators(location));
}

} // namespace

CMyApp::CMyApp() = default;
CMyApp::~CMyApp() = default;

int CMyApp::NextLaunchCount(int read)
{
    // Saturates instead of overflowing: 5 gives 6, but the largest int stays as it is.
    return read == std::numeric_limits<int>::max() ? read : read + 1;
}

bool CMyApp::InitInstance(const QStringList &arguments)
{
    // Untitled numbering restarts at 1 on each start-up, so the first New gives "Qarvel1".
    m_nextUntitled = 1;
    if (qApp) {
        QApplication::setApplicationName(QString::fromLatin1(kRegistryKey));
        QApplication::setOrganizationName(QString::fromLatin1(kRegistryKey));
    }
    BuildCommands();
    // Told once per run, when the event loop runs, over the main window.
    Settings::onWriteFailure([this](const QString &location) {
        // Deferred with a zero timer, so the warning box opens from the event loop rather than
        // inside the call that reported the failed write, and only while the frame still exists.
        QTimer::singleShot(0, [this, location] {
            if (m_pMainWnd) // the program was not ended meanwhile
                QMessageBox::warning(m_pMainWnd, QStringLiteral("Zenvok"), settingsNotKeptMessage(location));
        });
    });

    auto *frame = new CMainFrame;
    // A frame whose bars could not be made is discarded, and start-up fails.
    if (!frame->LoadFrame()) {
        delete frame;
        return false;
    }
    m_pMainWnd = frame;
    frame->SetApplicationCommands(&m_commands);
    // The prompt is made only once the frame exists, with the frame passed in, and is then
    // registered globally for the views.
    m_textPrompt = std::make_unique<TextEntryDialogPrompt>(frame);
    zenvok::view::setTextEntryPrompt(m_textPrompt.get());

    // The command line: a document path to open, otherwise a new document.
    QString path;
    // The first argument not starting with '-' is taken as the path; later ones are ignored.
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            path = argument;
            break;
        }
    }
    bool newDocument = path.isEmpty();

    // The first two starts open no empty document.
    const int count = Settings::GetProfileInt(settings::kLaunchCount);
    if (count < 3 && newDocument)
        newDocument = false;
    // The count is written back before any document opens, so a start whose document fails to open
    // still counts.
    Settings::WriteProfileInt(settings::kLaunchCount, NextLaunchCount(count));

    if (!path.isEmpty()) {
        // A command-line path that cannot be opened ends start-up.
        if (!OpenDocumentFile(path))
            return false;
    } else if (newDocument) {
        OnFileNew();
    }

    // Maximised whatever the start asked for; the geometry is set as well, for
    // desktops without a window manager that would do it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
    frame->repaint();
    // The glyph catalogue is loaded only after the window is shown and painted; it repaints every
    // open view when done.
    frame->LoadGlyphCatalogue();
    return true;
}

int CMyApp::ExitInstance()
{
    // Callback and prompt registrations are cleared first, so nothing deleted below can still be
    // reached through them.
    Settings::onWriteFailure(nullptr);
    zenvok::view::setTextEntryPrompt(nullptr);
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    m_textPrompt.reset();
    return 0;
}

void CMyApp::BuildCommands()
{
    // Replaces any earlier table, so handlers are not registered twice.
    m_commands = CommandTable();
    m_commands.on(ID_APP_ABOUT, [this] { OnAppAbout(); });
    m_commands.on(ID_FILE_NEW, [this] { OnFileNew(); });
    m_commands.on(ID_FILE_OPEN, [this] { OnFileOpen(); });
}

CChildFrame *CMyApp::OnFileNew()
{
    if (!m_pMainWnd)
        return nullptr;
    auto document = std::make_unique<CMyDoc>();
    // A failed initialisation returns null before a title number is used up.
    if (!document->OnNewDocument())
        return nullptr;
    // Titles count up per run ("Qarvel1", "Qarvel2", ...), and a number is not reused after its
    // document closes.
    const QString title = QStringLiteral("%1%2").arg(QLatin1String(kDocumentName)).arg(m_nextUntitled++);
    auto *child = new CChildFrame(std::move(document), title, m_pMainWnd);
    m_pMainWnd->AddChild(child);
    // Saving through the close prompt under a new name puts it on the recent-file list.
    QObject::connect(child, &CChildFrame::DocumentPathChanged, child,
                     [this](const QString &saved) { AddToRecentFileList(saved); });
    return child;
}

void CMyApp::OnFileOpen()
{
    // No filter: every file is offered.
    const QString path = QFileDialog::getOpenFileName(m_pMainWnd, QStringLiteral("Open"));
    // Cancelling the dialog gives an empty path and does nothing.
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

CChildFrame *CMyApp::OpenDocumentFile(const QString &path)
{
    if (!m_pMainWnd)
        return nullptr;
    // Made absolute so the path matches open documents and recent-list entries whatever the
    // working directory.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A document that is open already is brought to the front.
    for (CChildFrame *child : m_pMainWnd->ChildFrames()) {
        // Untitled documents have no path and never match; QFileInfo equality compares the files
        // rather than the raw strings.
        if (!child->PathName().isEmpty() && QFileInfo(child->PathName()) == QFileInfo(absolute)) {
            m_pMainWnd->MdiArea()->setActiveSubWindow(child);
            return child;
        }
    }
    auto document = std::make_unique<CMyDoc>();
    {
        // The dialog interface lives only for the open call and is detached before it is
        // destroyed, so the document keeps no pointer to it.
        zenvok::app::DesktopDocumentUi ui(m_pMainWnd);
        document->AttachUi(&ui);
        const bool opened = document->OnOpenDocument(absolute);
        document->AttachUi(nullptr);
        if (!opened)
            return nullptr;
    }
    // The tab shows only the file name; the full path is stored separately.
    auto *child = new CChildFrame(std::move(document), QFileInfo(absolute).fileName(), m_pMainWnd);
    child->SetPathName(absolute);
    m_pMainWnd->AddChild(child);
    AddToRecentFileList(absolute);
    return child;
}

void CMyApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainWnd);
    dialog.DoModal();
}

QStringList CMyApp::RecentFiles() const
{
    QStringList files;
    // Entries 1 to 4 are read in order and empty ones skipped, so the result is newest first
    // without gaps.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = Settings::GetProfileString(QString::fromLatin1(settings::kRecentFileSection), settings::recentFileEntry(i));
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

void CMyApp::AddToRecentFileList(const QString &path)
{
    QStringList files = RecentFiles();
    // Moves an existing entry to the front rather than duplicating it: with a, b, c, d stored,
    // adding c gives c, a, b, d, and adding e gives e, a, b, c.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFileCount)
        files.removeLast();
    // All four entries are rewritten, with blanks past the list's end, so a shorter list leaves no
    // stale entries behind.
    for (int i = 1; i <= kRecentFileCount; ++i)
        Settings::WriteProfileString(QString::fromLatin1(settings::kRecentFileSection), settings::recentFileEntry(i),
                                     i <= files.size() ? files[i - 1] : QString());
    // Refreshes the File menu only when a frame exists.
    if (m_pMainWnd)
        m_pMainWnd->RefreshMenus();
}
