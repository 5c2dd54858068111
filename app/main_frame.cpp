/*
 * Runs the main window: a tabbed MDI area of CChildFrame documents, a menu bar, the standard,
 * symbol and user toolbars, and accelerators that work only while a document is open. The menu bar
 * is rebuilt from one of two menu tables, depending on whether any document is open, and the
 * toolbars are built from lists of command ids. Every menu item, toolbar button and accelerator is
 * bound to the command router. The router's targets are recomputed on each query, from the active
 * child outward to the frame and the application. Adding, activating and destroying a child all
 * lead to RebuildMenuBar and activeTargetChanged. LoadFrame must run before any of this exists,
 * and m_bDestroying and m_connections keep signal handlers from running during teardown.
 */
#include "app/main_frame.h"

#include "app/app_icons.h"
#include "app/app_look.h"
#include "app/bar_tables.h"
#include "app/child_frame.h"
#include "app/export_quality_dialog.h"
#include "app/my_app.h"
#include "app/resource_ids.h"
#include "app/scale_combo.h"
#include "app/toolbar_customize_dlg.h"
#include "app/windows_manager_dlg.h"
#include "platform/settings.h"
#include "view/my_view.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>
#include <QUrl>
#include <QWidgetAction>

using namespace zenvok;
using namespace zenvok::app;

namespace {


// A 1×1 transparent pixmap gives an icon that is not null yet draws nothing; AddChild sets it on
// each child so the tabs carry no picture.
QIcon blankIcon()
{
    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

// Copies a span of command ids into the vector form that BuildToolbar takes and m_layouts stores.
std::vector<int> resourceItems(std::span<const int> items)
{
    return {items.begin(), items.end()};
}

} // namespace

// Closing the frame leaves the object alive. The stored look is read here so that LoadFrame can
// apply it before building any widget.
CMainFrame::CMainFrame()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    theApp.m_nAppLook = static_cast<unsigned>(Settings::GetProfileInt(settings::kAppLook));
    // The router gets a callback rather than a list, so each call computes the targets anew from
    // the active child.
    m_router.setTargets([this] { return RouteTargets(); });
}

CMainFrame::~CMainFrame()
{
    // The documents go before what they share: first every drawing, then
    // every word of the clipboard.
    m_bDestroying = true;
    // Idle updates stop and every stored connection is cut before the children die, so no
    // activation, destruction or idle handler reaches a half-destroyed frame.
    m_router.setIdleUpdates(false);
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    // Closed windows whose deletion is still pending are children too.
    if (m_mdiArea)
        qDeleteAll(m_mdiArea->findChildren<CChildFrame *>());
    m_mapImages.clear();
    m_arClipboard.clear();
}

bool CMainFrame::LoadFrame()
{
    // The caption is the program's name whichever document is active.
    setWindowTitle(QStringLiteral("Zenvok"));
    setWindowIcon(applicationIcon());

    // The look is applied before any widget is made, so the MDI area and the toolbars are created
    // under the chosen style and palette. The frame is still hidden, so nothing repaints.
    OnApplicationLook(theApp.m_nAppLook);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setTabPosition(QTabWidget::North);
    m_mdiArea->setTabShape(QTabWidget::Rounded);
    m_mdiArea->setTabsClosable(true); // the close button sits on the tabs
    m_mdiArea->setTabsMovable(true);
    m_mdiArea->setDocumentMode(false);
    setCentralWidget(m_mdiArea);
    // The menu of the open documents at the right end of the tab row.
    m_documentsButton = new QToolButton(m_mdiArea);
    m_documentsButton->setObjectName(QStringLiteral("documentsButton"));
    m_documentsButton->setArrowType(Qt::DownArrow);
    m_documentsButton->setAutoRaise(true);
    m_documentsButton->setPopupMode(QToolButton::InstantPopup);
    auto *documents = new QMenu(m_documentsButton);
    // The list is rebuilt each time the menu opens, in the MDI area's window order, with a check
    // on the active child. Choosing an item activates that window.
    connect(documents, &QMenu::aboutToShow, this, [this, documents] {
        documents->clear();
        for (CChildFrame *child : ChildFrames()) {
            QAction *item = documents->addAction(child->DocumentTitle());
            item->setCheckable(true);
            item->setChecked(child == ActiveChild());
            connect(item, &QAction::triggered, this, [this, child] { m_mdiArea->setActiveSubWindow(child); });
        }
    });
    m_documentsButton->setMenu(documents);
    // Stays hidden until PlaceDocumentsButton finds at least one child.
    m_documentsButton->hide();
    // The filter moves the button on the MDI area's resizes and layout requests, and handles the
    // tooltips of toolbar buttons.
    m_mdiArea->installEventFilter(this);
    // Kept in m_connections so the destructor can cut it. The m_bDestroying check covers
    // activations that arrive while windows are torn down.
    m_connections << connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *) {
        if (m_bDestroying)
            return;
        RebuildMenuBar();
        m_router.activeTargetChanged();
        emit ActiveViewChanged();
    });

    m_wndMenuBar = menuBar();
    // This is the only case in which LoadFrame returns false.
    if (!m_wndMenuBar)
        return false;
    m_wndMenuBar->setNativeMenuBar(false);

    m_wndToolBar = new QToolBar(QStringLiteral("Standard"), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar%1").arg(IDR_MAINTOOLBAR));
    m_wndToolBar->setIconSize(QSize(24, 24));
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    registerToolbar(m_wndToolBar);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    // The layout entry must exist before BuildToolbar runs, because its last loop records items
    // only for bars already in m_layouts. The symbol bar gets no entry, so ToolbarItems reports it
    // as empty.
    m_layouts.emplace_back(m_wndToolBar, resourceItems(mainToolbarItems()));
    BuildToolbar(m_wndToolBar, resourceItems(mainToolbarItems()), true);
    // Replaces the selector just built with a fresh one at its first label, as a later reset
    // would.
    OnToolbarReset(IDR_MAINTOOLBAR);

    m_wndSymbolBar = new QToolBar(QStringLiteral("Symbols"), this);
    m_wndSymbolBar->setObjectName(QStringLiteral("toolbar%1").arg(IDR_MAINFRAME));
    m_wndSymbolBar->setIconSize(QSize(25, 25));
    m_wndSymbolBar->setAllowedAreas(Qt::BottomToolBarArea);
    m_wndSymbolBar->setMovable(false); // locked
    registerToolbar(m_wndSymbolBar);
    addToolBar(Qt::BottomToolBarArea, m_wndSymbolBar);
    // Built without a customize button.
    BuildToolbar(m_wndSymbolBar, resourceItems(symbolToolbarItems()), false);

    BuildCommandTable();
    RebuildMenuBar();

    LoadSymbolDrawings();
    RefreshSymbolIcons();
    // The symbol a tool stamps follows the last pen typed with: checked when idle, like the commands.
    m_connections << connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                             [this] { RefreshSymbolIcons(); });
    // The stored first-launch size, which firstLaunchSize returns; setFirstLaunchSize changes only
    // these two members.
    m_nFirstLaunchWidth = Settings::GetProfileInt(settings::kFirstLaunchWidth);
    m_nFirstLaunchHeight = Settings::GetProfileInt(settings::kFirstLaunchHeight);

    // Idle updates start last, once the menus, toolbars and command table they refresh all exist.
    m_router.setIdleUpdates(true);
    m_router.updateCommands();
    return true;
}

void CMainFrame::LoadSymbolDrawings()
{
    m_mapImages.loadSymbols(QDir::currentPath());
}

void CMainFrame::RefreshSymbolIcons()
{
    if (!m_wndSymbolBar)
        return;
    // This runs on every idle pass. An icon is redrawn only when its tool's glyph differs from the
    // one cached in m_symbolIconGlyphs. A change in the image map's generation since the last pass
    // redraws them all.
    const bool redrawAll = m_symbolIconGeneration != m_mapImages.generation();
    m_symbolIconGeneration = m_mapImages.generation();
    for (QAction *action : m_wndSymbolBar->actions()) {
        // The tool index is the command id's offset from ID_SYMBOL_TOOL_FIRST. Negative offsets
        // and tools that stamp no glyph are skipped.
        const int tool = action->property("commandId").toInt() - ID_SYMBOL_TOOL_FIRST;
        const GlyphId glyph = CMyView::StampedSymbol(tool);
        if (tool < 0 || glyph == kNoGlyph)
            continue;
        // The cache grows on demand with kNoGlyph. A glyph that passed the check above never
        // equals kNoGlyph, so a new slot always draws.
        if (m_symbolIconGlyphs.size() <= static_cast<size_t>(tool))
            m_symbolIconGlyphs.resize(static_cast<size_t>(tool) + 1, kNoGlyph);
        GlyphId &shown = m_symbolIconGlyphs[static_cast<size_t>(tool)];
        if (shown == glyph && !redrawAll)
            continue;
        shown = glyph;
        const zenvok::GlyphImage *drawing = m_mapImages.find(glyph);
        // A drawing that is missing or not yet loaded falls back to the tool's generic icon.
        action->setIcon(drawing && drawing->isLoaded() ? symbolDrawingIcon(*drawing) : symbolToolIcon(tool));
    }
}

void CMainFrame::LoadGlyphCatalogue()
{
    // Views shown before the glyphs arrived repaint with them.
    m_mapImages.setLoadedHook([this] {
        for (CChildFrame *child : ChildFrames())
            if (child->View())
                child->View()->viewport()->update();
    });
    // Loaded from the current folder, like the symbol drawings. The hook is set first, so it is in
    // place whenever loading completes.
    m_mapImages.loadCatalogue(QDir::currentPath());
}

CommandRouter::TargetList CMainFrame::RouteTargets() const
{
    // Ordered from the most specific table to the most general: the active view's own and document
    // commands, the child frame's Close, this frame's table, then the application's table when one
    // is set. With no child, only the last two remain.
    CommandRouter::TargetList targets;
    if (CChildFrame *child = ActiveChild()) {
        if (CMyView *view = child->View()) {
            targets.push_back(&view->Commands());
            targets.push_back(&view->DocumentCommands());
        }
        targets.push_back(&child->FrameCommands());
    }
    targets.push_back(&m_commands);
    if (m_appCommands)
        targets.push_back(m_appCommands);
    return targets;
}

void CMainFrame::BuildCommandTable()
{
    m_commands.on(ID_WINDOW_MANAGER, [this] { OnWindowManager(); });
    m_commands.on(ID_VIEW_CUSTOMIZE, [this] { OnViewCustomize(); });
    m_commands.onUpdate(ID_VIEW_CUSTOMIZE, &CMainFrame::OnUpdateAlwaysEnabled);
    // Each look id gets its own handler and check, capturing the id; the range includes
    // ID_VIEW_APPLOOK_LAST.
    for (unsigned id = ID_VIEW_APPLOOK_FIRST; id <= ID_VIEW_APPLOOK_LAST; ++id) {
        m_commands.on(static_cast<int>(id), [this, id] { OnApplicationLook(id); });
        m_commands.onUpdate(static_cast<int>(id), [this, id](CmdUI &ui) { OnUpdateApplicationLook(ui, id); });
    }
    m_commands.on(ID_TYPE_MODE, [this] { OnTypeMode(); });
    m_commands.onUpdate(ID_TYPE_MODE, [this](CmdUI &ui) { OnUpdateTypeMode(ui); });
    m_commands.on(ID_ZOOM_IN, [this] { OnZoomIn(); });
    m_commands.onUpdate(ID_ZOOM_IN, [this](CmdUI &ui) { OnUpdateZoomIn(ui); });
    m_commands.on(ID_ZOOM_OUT, [this] { OnZoomOut(); });
    m_commands.onUpdate(ID_ZOOM_OUT, [this](CmdUI &ui) { OnUpdateZoomOut(ui); });
    m_commands.on(ID_SHOW_FULL_PAGE, [this] { OnShowFullPage(); });
    m_commands.onUpdate(ID_SHOW_FULL_PAGE, [this](CmdUI &ui) { OnUpdateShowFullPage(ui); });
    m_commands.on(ID_HELP_PDF, [this] { OnHelpPdf(); });
    m_commands.onUpdate(ID_HELP_PDF, &CMainFrame::OnUpdateAlwaysEnabled);
    m_commands.on(ID_EXPORT_QUALITY, [this] { OnExportQuality(); });
    m_commands.onUpdate(ID_EXPORT_QUALITY, &CMainFrame::OnUpdateAlwaysEnabled);
    // F6 and Shift+F6 name the next and previous pane; a document window has
    // a single pane, so nothing handles them and they stay disabled.
    m_commands.on(ID_APP_EXIT, [this] { close(); });
    // The word-size selector runs nothing; a view enables it. With no view
    // nothing does, so it is disabled. (The router disables a command that no
    // target handles, hence the empty handler.)
    m_commands.on(ID_WORD_SIZE, [] {});
    m_commands.onUpdate(ID_WORD_SIZE, [this](CmdUI &ui) { ui.Enable(ActiveView() != nullptr); });
}

// ---- what the views ask of the frame

std::optional<int> CMainFrame::scaleComboSelection() const
{
    // Returns the first selector's index, or nothing when no selector exists, for instance after
    // the customize menu removed it.
    if (QComboBox *combo = GetScaleComboButton())
        return combo->currentIndex();
    return std::nullopt;
}

const GlyphImageSource *CMainFrame::glyphImages() const
{
    return &m_imageSource;
}

QSize CMainFrame::firstLaunchSize() const
{
    return {m_nFirstLaunchWidth, m_nFirstLaunchHeight};
}

void CMainFrame::setFirstLaunchSize(QSize size)
{
    m_nFirstLaunchWidth = size.width();
    m_nFirstLaunchHeight = size.height();
}

CMyDoc *CMainFrame::activeDocument() const
{
    CChildFrame *child = ActiveChild();
    return child ? child->Document() : nullptr;
}

// ---- children

CChildFrame *CMainFrame::ActiveChild() const
{
    // activeSubWindow is null when no subwindow is active, for instance while the application is
    // inactive. The last window in subWindowList then stands in, so commands still reach a
    // document. A subwindow that is not a CChildFrame yields null.
    if (!m_mdiArea)
        return nullptr;
    QMdiSubWindow *sub = m_mdiArea->activeSubWindow();
    if (!sub) {
        const auto list = m_mdiArea->subWindowList();
        sub = list.isEmpty() ? nullptr : list.last();
    }
    return qobject_cast<CChildFrame *>(sub);
}

CMyView *CMainFrame::ActiveView() const
{
    CChildFrame *child = ActiveChild();
    return child ? child->View() : nullptr;
}

QList<CChildFrame *> CMainFrame::ChildFrames() const
{
    QList<CChildFrame *> children;
    if (!m_mdiArea)
        return children;
    // Only CChildFrame windows count, in the MDI area's creation order.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        if (auto *child = qobject_cast<CChildFrame *>(sub))
            children << child;
    return children;
}

void CMainFrame::AddChild(CChildFrame *child)
{
    m_mdiArea->addSubWindow(child);
    // The button, the menu bar (back to the no-document menus after the last child) and the
    // router's target are refreshed. The handler touches nothing of the dying child.
    m_connections << connect(child, &QObject::destroyed, this, [this] {
        if (m_bDestroying)
            return;
        PlaceDocumentsButton();
        RebuildMenuBar();
        m_router.activeTargetChanged();
        emit ActiveViewChanged();
    });
    child->setWindowIcon(blankIcon()); // no document icons on the tabs
    child->showMaximized();
    // Tabs keep their natural width and full titles instead of stretching or eliding.
    if (auto *tabs = m_mdiArea->findChild<QTabBar *>()) {
        tabs->setExpanding(false);
        tabs->setElideMode(Qt::ElideNone);
    }
    PlaceDocumentsButton();
    // Menus are rebuilt here as well, which switches to the document menus when this is the first
    // child.
    m_mdiArea->setActiveSubWindow(child);
    RebuildMenuBar();
    m_router.activeTargetChanged();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // Each child's SaveModified is asked in turn. The first refusal cancels the whole close and
    // leaves every window open, including those whose documents were already saved.
    for (CChildFrame *child : ChildFrames()) {
        if (!child->SaveModified()) {
            event->ignore();
            return;
        }
    }
    // Only after every child has agreed is delete-on-close turned off and each child deleted
    // directly, so no document window outlives the frame's close.
    for (CChildFrame *child : ChildFrames())
        child->setAttribute(Qt::WA_DeleteOnClose, false);
    for (CChildFrame *child : ChildFrames())
        delete child;
    QMainWindow::closeEvent(event);
}

// ---- menus and accelerators

void CMainFrame::RefreshMenus()
{
    RebuildMenuBar();
}

// Runs whenever a child is added, activated or destroyed. UpdateAccelerators runs before
// UpdateToolTips, because the tooltips include shortcut text only while m_acceleratorsActive is
// set.
void CMainFrame::RebuildMenuBar()
{
    if (!m_wndMenuBar)
        return;
    // Menu 128 while no document is open, 130 while one is.
    const bool documentOpen = !ChildFrames().isEmpty();
    // The old menus go once control is back in the event loop: one of their
    // items may be the one being chosen right now.
    for (QAction *top : m_wndMenuBar->actions())
        if (QMenu *menu = top->menu())
            menu->deleteLater();
    m_wndMenuBar->clear();
    // FillMenu indexes the same table by position, so it must receive the same documentOpen.
    const MenuTable &table = documentOpen ? documentMenu() : frameMenu();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        QMenu *menu = m_wndMenuBar->addMenu(QString::fromUtf8(table[static_cast<size_t>(i)].title));
        FillMenu(menu, i, documentOpen);
        m_router.watchMenu(menu);
    }
    UpdateAccelerators();
    UpdateToolTips();
    m_router.updateCommands();
}

void CMainFrame::FillMenu(QMenu *menu, int popupIndex, bool documentOpen)
{
    const MenuPopup &popup = (documentOpen ? documentMenu() : frameMenu())[static_cast<size_t>(popupIndex)];
    for (const MenuItem &item : popup.items) {
        if (item.command == kSeparator) {
            menu->addSeparator();
            continue;
        }
        // The recent-files marker expands into the whole list rather than a single item.
        if (item.command == ID_FILE_MRU_FILE1) {
            AddRecentFiles(menu);
            continue;
        }
        auto *action = new QAction(QString::fromUtf8(item.text), menu);
        action->setProperty("commandId", item.command);
        const QIcon icon = commandIcon(item.command); // menus show the toolbar pictures
        if (!icon.isNull())
            action->setIcon(icon);
        menu->addAction(action);
        m_router.bindAction(action, item.command);
    }
}

void CMainFrame::AddRecentFiles(QMenu *menu)
{
    const QStringList files = theApp.RecentFiles();
    // With no recent files, a disabled placeholder holds the menu position.
    if (files.isEmpty()) {
        QAction *placeholder = menu->addAction(QStringLiteral("Recent File"));
        placeholder->setEnabled(false);
        placeholder->setProperty("commandId", ID_FILE_MRU_FILE1);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // Entries are numbered from 1 with a mnemonic, so the first reads "&1 path". Each one
        // opens its file through theApp directly, and the path is captured by value.
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        action->setProperty("commandId", ID_FILE_MRU_FILE1 + i);
        connect(action, &QAction::triggered, this, [path] { theApp.OpenDocumentFile(path); });
    }
}

void CMainFrame::UpdateAccelerators()
{
    // Accelerator table 130 works only while a document is open.
    if (m_accelerators.empty()) {
        for (const Accelerator &entry : documentAccelerators()) {
            auto *action = new QAction(this);
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys), QKeySequence::PortableText));
            // A window shortcut works anywhere inside the main window, including in the document
            // tabs.
            action->setShortcutContext(Qt::WindowShortcut);
            action->setProperty("commandId", entry.command);
            m_router.bindAction(action, entry.command);
            m_accelerators.push_back(action);
        }
    }
    // The actions are made once and then only attached or detached when the open state flips.
    // Opening the first document adds them all, a second document changes nothing, and closing the
    // last removes them.
    const bool active = !ChildFrames().isEmpty();
    if (active == m_acceleratorsActive)
        return;
    for (QAction *action : m_accelerators) {
        if (active)
            addAction(action);
        else
            removeAction(action);
    }
    m_acceleratorsActive = active;
}

static void setRuleToolTip(QAction *action, const QString &tip)
{
    // eventFilter reads this property rather than the tooltip, so an empty tip stays empty there.
    action->setProperty("ruleToolTip", tip);
    action->setToolTip(tip);
}

QString CMainFrame::ToolTipOf(const QAction *action)
{
    return action ? action->property("ruleToolTip").toString() : QString();
}

void CMainFrame::PlaceDocumentsButton()
{
    if (!m_documentsButton)
        return;
    const bool any = !ChildFrames().isEmpty();
    m_documentsButton->setVisible(any);
    if (!any)
        return;
    const QTabBar *tabs = m_mdiArea->findChild<QTabBar *>();
    const int height = tabs && tabs->isVisible() ? tabs->height() : m_documentsButton->sizeHint().height();
    // The button is a square as tall as the tab bar at the area's top-right corner. With an
    // 800-pixel-wide area and a 24-pixel tab bar it takes (776, 0, 24, 24). Without a visible tab
    // bar, the button's own size hint sets the side.
    m_documentsButton->setGeometry(m_mdiArea->width() - height, 0, height, height);
    // Raised above the area's other children so the tabs do not cover it.
    m_documentsButton->raise();
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes and layout requests of the MDI area move the documents button.
    if (watched == m_mdiArea && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        PlaceDocumentsButton();
    // A button whose command string has no line break shows no tooltip at all
    // (Qt would fall back to the button's text).
    if (event->type() == QEvent::ToolTip) {
        // Toolbar buttons receive this filter in BuildToolbar. Their tooltip events are always
        // consumed, either showing the stored tip or hiding any tip on show.
        if (auto *button = qobject_cast<QToolButton *>(watched); button && button->defaultAction()) {
            const QString tip = ToolTipOf(button->defaultAction());
            if (tip.isEmpty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, button);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

static QString acceleratorText(int command, bool active)
{
    // Shortcut text appears only while the accelerators are attached. The first entry for the
    // command wins, shown in the platform's native notation.
    if (!active)
        return {};
    for (const Accelerator &entry : documentAccelerators())
        if (entry.command == command)
            return QKeySequence(QString::fromLatin1(entry.keys), QKeySequence::PortableText)
                .toString(QKeySequence::NativeText);
    return {};
}

void CMainFrame::UpdateToolTips()
{
    const QList<QToolBar *> bars = findChildren<QToolBar *>();
    for (QToolBar *bar : bars) {
        for (QAction *action : bar->actions()) {
            const int command = action->property("commandId").toInt();
            // Actions without a command id read 0; they and the word-size selector are left
            // without a rule tooltip.
            if (command == 0 || command == ID_WORD_SIZE)
                continue;
            setRuleToolTip(action, toolTipFor(command, acceleratorText(command, m_acceleratorsActive)));
        }
    }
}

// ---- toolbars

QAction *CMainFrame::ToolbarAction(int command, QObject *parent)
{
    // The bar is passed as parent, and that is what lets BuildToolbar delete the action on the
    // next rebuild.
    auto *action = new QAction(commandIcon(command), commandLabel(command), parent);
    action->setProperty("commandId", command);
    setRuleToolTip(action, toolTipFor(command, acceleratorText(command, m_acceleratorsActive)));
    m_router.bindAction(action, command);
    return action;
}

void CMainFrame::BuildToolbar(QToolBar *bar, const std::vector<int> &items, bool customizable)
{
    // The customize button stays; everything before it is made anew. The old
    // buttons go once control is back in the event loop, since a rebuild may
    // be asked for from one of their own menus.
    QAction *customize = bar->property("customizeAction").value<QAction *>();
    for (QAction *action : bar->actions()) {
        if (action == customize)
            continue;
        QWidget *widget = bar->widgetForAction(action);
        // Only the widget of a QWidgetAction is deleted here.
        const bool ownWidget = widget && qobject_cast<QWidgetAction *>(action);
        bar->removeAction(action);
        if (ownWidget)
            widget->deleteLater();
        // Actions parented elsewhere stay alive; only those the bar owns, as ToolbarAction makes
        // them, are deleted.
        if (action->parent() == bar)
            action->deleteLater();
    }
    // Each id becomes a separator, a scale selector or a button, inserted before the customize
    // button. The main toolbar's selector uses the toolbar labels starting at index 0, and any
    // other bar uses the dialog labels starting at index 2.
    for (const int command : items) {
        if (command == kSeparator) {
            bar->insertSeparator(customize);
        } else if (command == ID_WORD_SIZE) {
            // The placeholder's place; the reset notice puts the selector here.
            QAction *action = bar->insertWidget(
                customize, makeScaleCombo(bar == m_wndToolBar ? toolbarScaleLabels() : dialogScaleLabels(),
                                          bar == m_wndToolBar ? 0 : 2, bar));
            action->setProperty("commandId", ID_WORD_SIZE);
            m_router.bindAction(action, ID_WORD_SIZE);
        } else {
            QAction *action = ToolbarAction(command, bar);
            bar->insertAction(customize, action);
            // Each button gets the frame's filter so that its tooltip comes from the stored rule
            // tip.
            if (QWidget *button = bar->widgetForAction(action))
                button->installEventFilter(this);
        }
    }
    // The customize button is added once, on the first build of a customizable bar, and kept after
    // that.
    if (customizable && !customize)
        AddCustomizeButton(bar);
    // Only bars already entered in m_layouts record their new list.
    for (auto &[layoutBar, layout] : m_layouts)
        if (layoutBar == bar)
            layout = items;
}

void CMainFrame::AddCustomizeButton(QToolBar *bar)
{
    // The quick menu: every button of the toolbar's layout to show or hide, then "Customize...".
    auto *button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("customizeButton"));
    button->setText(QStringLiteral("»"));
    button->setToolTip(QString());
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    // The menu is rebuilt on every opening. The main toolbar lists its resource's buttons, so a
    // removed button can return. A user toolbar lists its current buttons, so a button removed
    // there no longer appears.
    connect(menu, &QMenu::aboutToShow, this, [this, bar, menu] {
        menu->clear();
        QMenu *addRemove = menu->addMenu(QStringLiteral("Add or Remove Buttons"));
        const std::vector<int> current = ToolbarItems(bar);
        const std::vector<int> base = bar == m_wndToolBar ? resourceItems(mainToolbarItems()) : current;
        for (const int command : base) {
            if (command == kSeparator)
                continue;
            QAction *toggle = addRemove->addAction(commandIcon(command), commandLabel(command));
            toggle->setCheckable(true);
            toggle->setChecked(std::find(current.begin(), current.end(), command) != current.end());
            connect(toggle, &QAction::toggled, this, [this, bar, command, base](bool on) {
                std::vector<int> items = ToolbarItems(bar);
                if (on) {
                    // Back in its place among the resource's buttons.
                    std::vector<int> rebuilt;
                    // Keeps the base order with its separators, the chosen command and whatever is
                    // still present. For example, with base [A, sep, B, C] and current [A, C],
                    // turning B on gives [A, sep, B, C].
                    for (const int c : base)
                        if (c == kSeparator || c == command || std::find(items.begin(), items.end(), c) != items.end())
                            rebuilt.push_back(c);
                    items = rebuilt;
                } else {
                    std::erase(items, command);
                }
                SetToolbarItems(bar, items);
            });
        }
        QAction *customize = menu->addAction(QStringLiteral("Customize..."));
        connect(customize, &QAction::triggered, this, [this] { m_router.execute(ID_VIEW_CUSTOMIZE); });
    });
    button->setMenu(menu);
    // The action that addWidget returns is stored on the bar; BuildToolbar reads it to keep the
    // button and to insert before it.
    bar->setProperty("customizeAction", QVariant::fromValue(bar->addWidget(button)));
}

std::vector<int> CMainFrame::ToolbarItems(QToolBar *bar) const
{
    for (const auto &[layoutBar, layout] : m_layouts)
        if (layoutBar == bar)
            return layout;
    // Bars without a layout entry, the symbol bar among them, give an empty list.
    return {};
}

void CMainFrame::SetToolbarItems(QToolBar *bar, const std::vector<int> &items)
{
    // Selections of the selectors that stay are kept.
    QList<int> selections;
    // Selector indexes are saved in toolbar order and given back by position. With selectors at 3
    // and 5, a rebuild that keeps both restores 3 and 5; a rebuild that keeps only the second
    // gives it 3.
    for (QAction *action : bar->actions())
        if (auto *combo = qobject_cast<QComboBox *>(bar->widgetForAction(action)))
            selections << combo->currentIndex();
    BuildToolbar(bar, items, true);
    int i = 0;
    for (QAction *action : bar->actions())
        if (auto *combo = qobject_cast<QComboBox *>(bar->widgetForAction(action)); combo && i < selections.size())
            combo->setCurrentIndex(selections[i++]);
    UpdateToolTips();
    m_router.updateCommands();
}

void CMainFrame::ResetToolbar(QToolBar *bar)
{
    if (bar != m_wndToolBar)
        return; // user toolbars have no resource to go back to
    BuildToolbar(bar, resourceItems(mainToolbarItems()), true);
    // Fresh selectors then replace the ones just built.
    OnToolbarReset(IDR_MAINTOOLBAR);
    UpdateToolTips();
    m_router.updateCommands();
}

QList<QToolBar *> CMainFrame::CustomizableToolbars() const
{
    QList<QToolBar *> bars{m_wndToolBar};
    for (QToolBar *bar : m_userToolbars)
        bars << bar;
    return bars;
}

QToolBar *CMainFrame::OnToolbarCreateNew(const QString &name)
{
    auto *bar = new QToolBar(name, this);
    bar->setObjectName(QStringLiteral("userToolbar%1").arg(m_userToolbars.size() + 1));
    bar->setIconSize(QSize(24, 24));
    registerToolbar(bar);
    addToolBar(Qt::TopToolBarArea, bar);
    m_userToolbars.push_back(bar);
    // An empty layout entry comes first, so BuildToolbar records the list and adds the customize
    // button.
    m_layouts.emplace_back(bar, std::vector<int>{});
    BuildToolbar(bar, {}, true);
    bar->show();
    return bar;
}

void CMainFrame::DeleteUserToolbar(QToolBar *bar)
{
    // Only user toolbars can be deleted; the main and symbol bars are ignored.
    if (std::find(m_userToolbars.begin(), m_userToolbars.end(), bar) == m_userToolbars.end())
        return;
    std::erase(m_userToolbars, bar);
    std::erase_if(m_layouts, [bar](const auto &entry) { return entry.first == bar; });
    removeToolBar(bar);
    // The bar's list slot and layout entry are removed first, so nothing here refers to the bar
    // while its deletion waits.
    bar->deleteLater();
}

int CMainFrame::OnToolbarReset(int resourceId)
{
    if (resourceId != IDR_MAINTOOLBAR || !m_wndToolBar)
        return 0;
    // Every selector on the main toolbar comes back as a fresh one showing "10".
    for (QAction *action : m_wndToolBar->actions()) {
        auto *old = qobject_cast<QComboBox *>(m_wndToolBar->widgetForAction(action));
        if (!old || old->property("commandId").toInt() != ID_WORD_SIZE)
            continue;
        // The fresh selector goes in before the old action, which is then removed and deleted
        // later along with its combo box. The loop walks a copy of the action list taken before
        // any change.
        QAction *fresh = m_wndToolBar->insertWidget(action, makeScaleCombo(toolbarScaleLabels(), 0, m_wndToolBar));
        fresh->setProperty("commandId", ID_WORD_SIZE);
        m_router.bindAction(fresh, ID_WORD_SIZE);
        m_wndToolBar->removeAction(action);
        old->deleteLater();
        action->deleteLater();
    }
    // The result is 0 on every path.
    return 0;
}

QComboBox *CMainFrame::GetScaleComboButton()
{
    const QList<QComboBox *> combos = allScaleCombos();
    // Returns the first selector in allScaleCombos' order, or null when there is none.
    return combos.isEmpty() ? nullptr : combos.first();
}

void CMainFrame::SelectScaleComboItem(int index)
{
    // An index beyond a selector's items leaves that selector unchanged. Index 5 reaches only
    // selectors with at least six labels, and a negative index changes none.
    for (QComboBox *combo : allScaleCombos())
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
}

// ---- frame commands

void CMainFrame::OnApplicationLook(unsigned id)
{
    // The wait cursor covers the style and palette switch. lookForId gets the current
    // m_office2007Style and returns the one to keep.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    theApp.m_nAppLook = id;
    const Look look = lookForId(id, m_office2007Style);
    m_office2007Style = look.office2007Style;
    // QApplication takes ownership of the new style. When the factory knows no style by that name,
    // the current style stays.
    if (QStyle *style = QStyleFactory::create(look.styleName))
        QApplication::setStyle(style);
    QApplication::setPalette(look.palette);
    m_bSmartDocking = look.smartDocking;
    setAnimated(look.smartDocking);
    // Smart docking turns on animation and nested and tabbed docks; without it, only tabbed
    // docking is allowed.
    setDockOptions(look.smartDocking ? (AnimatedDocks | AllowTabbedDocks | AllowNestedDocks) : AllowTabbedDocks);
    if (m_mdiArea)
        m_mdiArea->setBackground(look.palette.color(QPalette::Dark));
    // Only a shown frame repaints; during LoadFrame the frame is still hidden.
    if (isVisible())
        repaint(); // at once, with every child
    QApplication::restoreOverrideCursor();
    // Stored last, so the saved look is the id just applied.
    Settings::WriteProfileInt(settings::kAppLook, static_cast<int>(theApp.m_nAppLook));
}

void CMainFrame::OnUpdateApplicationLook(CmdUI &ui, unsigned id) const
{
    // Each look id is distinct, so only the selected look's item shows a check.
    ui.SetCheck(theApp.m_nAppLook == id);
}

void CMainFrame::OnTypeMode()
{
    if (CMyView *view = ActiveView())
        view->ToggleTypeOnRightClick();
}

void CMainFrame::OnUpdateTypeMode(CmdUI &ui) const
{
    CMyView *view = ActiveView();
    ui.Enable(view != nullptr);
    ui.SetCheck(view && view->TypesOnRightClick());
}

void CMainFrame::OnZoomIn()
{
    // Toggles the zoom-box tool, then OnSetCursor shows the cursor for the tool just chosen.
    if (CMyView *view = ActiveView()) {
        view->ToggleZoomTool(CZoomView::ZoomBoxTool);
        view->OnSetCursor();
    }
}

void CMainFrame::OnUpdateZoomIn(CmdUI &ui) const
{
    CMyView *view = ActiveView();
    ui.Enable(view != nullptr);
    // Checked while the zoom-box tool is the view's current one. Both zoom commands are disabled
    // when there is no view.
    ui.SetCheck(view && view->GetZoomTool() == CZoomView::ZoomBoxTool);
}

void CMainFrame::OnZoomOut()
{
    if (CMyView *view = ActiveView()) {
        view->ToggleZoomTool(CZoomView::ZoomOutTool);
        view->OnSetCursor();
    }
}

void CMainFrame::OnUpdateZoomOut(CmdUI &ui) const
{
    CMyView *view = ActiveView();
    ui.Enable(view != nullptr);
    ui.SetCheck(view && view->GetZoomTool() == CZoomView::ZoomOutTool);
}

void CMainFrame::OnShowFullPage()
{
    if (CMyView *view = ActiveView())
        view->ZoomToWindow();
}

void CMainFrame::OnUpdateShowFullPage(CmdUI &ui) const
{
    ui.Enable(ActiveView() != nullptr);
}

void CMainFrame::OnHelpPdf()
{
    // Opened by the desktop's handler for PDF files; a missing file changes nothing.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("Help_Zenvok.pdf"));
    // Looked up in the current folder, which is where helpgen writes the file when it is given no
    // folder.
    if (QFileInfo::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CMainFrame::OnExportQuality()
{
    ExportQualityDialog dialog(this);
    // m_strQuality is preset so the label shows the stored number when the dialog opens; the
    // dialog rereads m_nQuality itself in OnInitDialog.
    dialog.m_nQuality = Settings::GetProfileInt(settings::kExportQuality);
    dialog.m_strQuality = QString::number(dialog.m_nQuality);
    // On OK, m_nQuality is stored even when the slider never moved, and then it is the number
    // read, not the slider's clamped position. Cancel or the close box stores nothing.
    if (dialog.DoModal() == QDialog::Accepted)
        Settings::WriteProfileInt(settings::kExportQuality, dialog.m_nQuality);
}

void CMainFrame::OnUpdateAlwaysEnabled(CmdUI &ui)
{
    ui.Enable(true);
}

void CMainFrame::OnViewCustomize()
{
    auto *dialog = new ToolbarCustomizeDlg(this);
    // The modeless dialog deletes itself on close, since nothing here waits for it to end.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_customizeDialog = dialog;
    dialog->show(); // modeless
}

void CMainFrame::OnWindowManager()
{
    WindowsManagerDlg dialog(this);
    // Runs modally, and the dialog lives on this function's stack.
    dialog.exec();
}
