#pragma once
// The toolbar customize dialog: commands by menu category, the toolbars the
// user may change (the main toolbar and toolbars of their own), and the means
// to add, remove, reorder and reset buttons and to make or delete toolbars.
#include <QDialog>

class CMainFrame;
class QComboBox;
class QListWidget;
class QToolBar;

class ToolbarCustomizeDlg : public QDialog {
    Q_OBJECT
public:
    explicit ToolbarCustomizeDlg(CMainFrame *frame);

    // The dialog's copy of the word-size selector ("60" last, "25" selected).
    QComboBox *scaleComboCopy() const { return m_scaleCopy; }

    // The operations behind the buttons, also for tests.
    QToolBar *selectedToolbar() const;
    void selectToolbar(QToolBar *bar);
    void addCommand(int command);
    void removeItem(int row);
    void moveItem(int row, int delta);
    void resetSelected();
    QToolBar *newToolbar(const QString &name);
    void deleteSelected();

private:
    void fillCategories();
    void fillCommands();
    void fillToolbars();
    void fillItems();

    CMainFrame *m_frame;
    QListWidget *m_categories;
    QListWidget *m_commands;
    QListWidget *m_toolbars;
    QListWidget *m_items;
    QComboBox *m_scaleCopy;
};
