#pragma once
// The main window: a tabbed multiple-document frame with the menu bar, the
// customizable main toolbar "Standard" with the word-size selector, and the
// locked symbol toolbar along the bottom. It owns what all documents share:
// the internal clipboard and the remembered page size (and the glyph images).
#include "catalogue/image_table.h"
#include "model/word.h"
#include "platform/command_router.h"
#include "platform/command_table.h"
#include "view/image_table_glyphs.h"
#include "view/view_frame.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class CChildFrame;
class CMyView;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

class CMainFrame : public QMainWindow, public ViewFrame {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Creates the window: look, tabs, bars, symbol drawings, remembered size.
    // False when a bar cannot be made.
    bool LoadFrame();
    // Loads every pen's glyph drawings, then repaints every open view.
    void LoadGlyphCatalogue();

    // The first word-size selector on any toolbar (toolbars in creation
    // order), or null when the user has removed them all.
    static QComboBox *GetScaleComboButton();
    // Selects the item in every selector; an index beyond the items leaves a selector as it is.
    static void SelectScaleComboItem(int index);

    QMdiArea *MdiArea() const { return m_mdiArea; }
    CChildFrame *ActiveChild() const;
    CMyView *ActiveView() const;
    QList<CChildFrame *> ChildFrames() const;
    void AddChild(CChildFrame *child);

    zenvok::CommandRouter &Router() { return m_router; }
    const zenvok::CommandTable &FrameCommands() const { return m_commands; }
    // The application's own commands, routed after the frame's.
    void SetApplicationCommands(const zenvok::CommandTable *commands) { m_appCommands = commands; }
    // Called when the recent-file list changed, so the File menu shows it.
    void RefreshMenus();

    // Frame commands.
    void OnApplicationLook(unsigned id);
    void OnUpdateApplicationLook(zenvok::CmdUI &ui, unsigned id) const;
    void OnTypeMode();
    void OnUpdateTypeMode(zenvok::CmdUI &ui) const;
    void OnZoomIn();
    void OnUpdateZoomIn(zenvok::CmdUI &ui) const;
    void OnZoomOut();
    void OnUpdateZoomOut(zenvok::CmdUI &ui) const;
    void OnShowFullPage();
    void OnUpdateShowFullPage(zenvok::CmdUI &ui) const;
    void OnHelpPdf();
    void OnExportQuality();
    static void OnUpdateAlwaysEnabled(zenvok::CmdUI &ui);
    void OnViewCustomize();
    void OnWindowManager();
    // The main toolbar was set from its resource: the selector goes back in with "10" selected.
    int OnToolbarReset(int resourceId);
    // A user-defined toolbar, with its customize button.
    QToolBar *OnToolbarCreateNew(const QString &name);

    // Main toolbar layout: its resource items, or what the user made of it.
    std::vector<int> ToolbarItems(QToolBar *bar) const;
    void SetToolbarItems(QToolBar *bar, const std::vector<int> &items);
    void ResetToolbar(QToolBar *bar);
    QList<QToolBar *> CustomizableToolbars() const;
    void DeleteUserToolbar(QToolBar *bar);

    // ---- what the views ask of the frame
    std::optional<int> scaleComboSelection() const override;
    const GlyphImageSource *glyphImages() const override;
    QSize firstLaunchSize() const override;
    void setFirstLaunchSize(QSize size) override;
    CMyDoc *activeDocument() const override;
    Page *clipboard() override { return &m_arClipboard; }
    void selectScaleItem(int index) override { SelectScaleComboItem(index); }

    // The tooltip a toolbar button shows: empty when its command's string has no line break.
    static QString ToolTipOf(const QAction *action);

    QPointer<QWidget> m_customizeDialog; // the open customize dialog, if any

    zenvok::catalogue::ImageTable m_mapImages; // glyph and symbol drawings shared by every view
    Page m_arClipboard; // the internal clipboard shared by every view
    int m_nFirstLaunchWidth = 0;
    int m_nFirstLaunchHeight = 0;
    QToolBar *m_wndSymbolBar = nullptr;
    QMenuBar *m_wndMenuBar = nullptr;
    QToolBar *m_wndToolBar = nullptr;
    bool m_bSmartDocking = false;

signals:
    void ActiveViewChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildCommandTable();
    void RebuildMenuBar();
    void FillMenu(QMenu *menu, int popupIndex, bool documentOpen);
    void AddRecentFiles(QMenu *menu);
    void BuildToolbar(QToolBar *bar, const std::vector<int> &items, bool customizable);
    QAction *ToolbarAction(int command, QObject *parent);
    void AddCustomizeButton(QToolBar *bar);
    void UpdateAccelerators();
    void UpdateToolTips();
    void LoadSymbolDrawings();
    // Draws each stamping symbol button from the symbol its tool stamps now,
    // when that symbol or the drawings changed since the last time.
    void RefreshSymbolIcons();
    void PlaceDocumentsButton();
    zenvok::CommandRouter::TargetList RouteTargets() const;

    ImageTableGlyphs m_imageSource{m_mapImages}; // the image table as the views draw from it

    zenvok::CommandRouter m_router;
    zenvok::CommandTable m_commands;
    const zenvok::CommandTable *m_appCommands = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    QToolButton *m_documentsButton = nullptr;
    std::vector<QAction *> m_accelerators;
    bool m_acceleratorsActive = false;
    std::vector<QToolBar *> m_userToolbars;
    std::vector<std::pair<QToolBar *, std::vector<int>>> m_layouts;
    int m_office2007Style = 0;
    bool m_bDestroying = false;
    QList<QMetaObject::Connection> m_connections;
    std::vector<GlyphId> m_symbolIconGlyphs; // the symbol each stamping button shows, by tool
    quint64 m_symbolIconGeneration = 0;      // the drawings' generation they were drawn from
};
