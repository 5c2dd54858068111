/*
 * Builds the Customize dialog's two tabs: commands grouped by the document menu's pop-ups beside a
 * word-size combo, and the customizable toolbars with their buttons. The main frame holds each
 * toolbar's command list. Each edit copies the selected toolbar's list from the frame, changes the
 * copy, writes it back with SetToolbarItems and refills the button list. Every list row keeps its
 * command id or toolbar pointer under Qt::UserRole, and changing the current category or toolbar
 * refills the dependent list through currentRowChanged.
 */
#include "app/toolbar_customize_dlg.h"

#include "app/app_icons.h"
#include "app/bar_tables.h"
#include "app/main_frame.h"
#include "app/resource_ids.h"
#include "app/scale_combo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

using namespace zenvok::app;

namespace {

// The command categories are the document menu's pop-ups, plus "All Commands".
std::vector<int> categoryCommands(int category)
{
    std::vector<int> commands;
    const MenuTable &menu = documentMenu();
    for (size_t i = 0; i < menu.size(); ++i) {
        // A negative category takes the items of every pop-up, otherwise only the pop-up at that
        // index; separators and the ID_FILE_MRU_FILE1 entry are skipped.
        if (category >= 0 && static_cast<int>(i) != category)
            continue;
        for (const MenuItem &item : menu[i].items)
            if (item.command != kSeparator && item.command != ID_FILE_MRU_FILE1)
                commands.push_back(item.command);
    }
    // Toolbar commands are appended only if the menu did not already list them, so All Commands
    // holds each command once, menu items first.
    if (category < 0) {
        // Every toolbar command as well, the selector among them.
        for (const int command : mainToolbarItems())
            if (command != kSeparator && std::find(commands.begin(), commands.end(), command) == commands.end())
                commands.push_back(command);
    }
    return commands;
}

QString itemText(int command)
{
    return command == kSeparator ? QStringLiteral("—— separator ——") : commandLabel(command);
}

} // namespace

ToolbarCustomizeDlg::ToolbarCustomizeDlg(CMainFrame *frame) : QDialog(frame), m_frame(frame)
{
    setWindowTitle(QStringLiteral("Customize"));
    auto *tabs = new QTabWidget(this);

    // Commands page.
    auto *commandsPage = new QWidget(tabs);
    auto *grid = new QGridLayout(commandsPage);
    m_categories = new QListWidget(commandsPage);
    m_commands = new QListWidget(commandsPage);
    m_scaleCopy = makeScaleCombo(dialogScaleLabels(), 2, commandsPage);
    grid->addWidget(new QLabel(QStringLiteral("Categories:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Commands:")), 0, 1);
    grid->addWidget(m_categories, 1, 0);
    grid->addWidget(m_commands, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Word size:")), 2, 0);
    grid->addWidget(m_scaleCopy, 2, 1);
    tabs->addTab(commandsPage, QStringLiteral("Commands"));

    // Toolbars page.
    auto *barsPage = new QWidget(tabs);
    auto *barsGrid = new QGridLayout(barsPage);
    m_toolbars = new QListWidget(barsPage);
    m_items = new QListWidget(barsPage);
    auto *add = new QPushButton(QStringLiteral("&Add Command"), barsPage);
    auto *addSeparator = new QPushButton(QStringLiteral("Add &Separator"), barsPage);
    auto *remove = new QPushButton(QStringLiteral("&Remove"), barsPage);
    auto *up = new QPushButton(QStringLiteral("Move &Up"), barsPage);
    auto *down = new QPushButton(QStringLiteral("Move &Down"), barsPage);
    auto *reset = new QPushButton(QStringLiteral("R&eset"), barsPage);
    auto *create = new QPushButton(QStringLiteral("&New..."), barsPage);
    auto *destroy = new QPushButton(QStringLiteral("De&lete"), barsPage);
    barsGrid->addWidget(new QLabel(QStringLiteral("Toolbars:")), 0, 0);
    barsGrid->addWidget(new QLabel(QStringLiteral("Buttons:")), 0, 1);
    barsGrid->addWidget(m_toolbars, 1, 0, 6, 1);
    barsGrid->addWidget(m_items, 1, 1, 6, 1);
    int row = 1;
    for (QPushButton *button : {add, addSeparator, remove, up, down})
        barsGrid->addWidget(button, row++, 2);
    barsGrid->addWidget(reset, 7, 0);
    barsGrid->addWidget(create, 8, 0);
    barsGrid->addWidget(destroy, 9, 0);
    tabs->addTab(barsPage, QStringLiteral("Toolbars"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    // These connections must exist before the fills at the end, which rely on setCurrentRow firing
    // them to fill the command and button lists.
    connect(m_categories, &QListWidget::currentRowChanged, this, [this] { fillCommands(); });
    connect(m_toolbars, &QListWidget::currentRowChanged, this, [this] { fillItems(); });
    connect(add, &QPushButton::clicked, this, [this] {
        // Nothing is added when no command is selected; the id comes from the row's UserRole data.
        if (QListWidgetItem *item = m_commands->currentItem())
            addCommand(item->data(Qt::UserRole).toInt());
    });
    connect(addSeparator, &QPushButton::clicked, this, [this] { addCommand(kSeparator); });
    // currentRow is -1 with no selection; removeItem and moveItem ignore rows outside the list.
    connect(remove, &QPushButton::clicked, this, [this] { removeItem(m_items->currentRow()); });
    connect(up, &QPushButton::clicked, this, [this] { moveItem(m_items->currentRow(), -1); });
    connect(down, &QPushButton::clicked, this, [this] { moveItem(m_items->currentRow(), 1); });
    connect(reset, &QPushButton::clicked, this, [this] { resetSelected(); });
    connect(create, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("New Toolbar"), QStringLiteral("Toolbar name:"),
                                                   QLineEdit::Normal, QString(), &ok);
        // A cancelled dialog or a blank name makes no toolbar, and surrounding spaces are dropped
        // from the name.
        if (ok && !name.trimmed().isEmpty())
            newToolbar(name.trimmed());
    });
    connect(destroy, &QPushButton::clicked, this, [this] { deleteSelected(); });

    fillCategories();
    fillToolbars();
}

void ToolbarCustomizeDlg::fillCategories()
{
    m_categories->clear();
    for (const MenuPopup &popup : documentMenu())
        m_categories->addItem(QString::fromUtf8(popup.title).remove(QLatin1Char('&')));
    m_categories->addItem(QStringLiteral("All Commands"));
    m_categories->setCurrentRow(m_categories->count() - 1);
}

void ToolbarCustomizeDlg::fillCommands()
{
    m_commands->clear();
    const int row = m_categories->currentRow();
    // The last row, All Commands, maps to -1 for categoryCommands; with five pop-ups, row 5 gives
    // -1 and row 2 gives pop-up 2.
    const int category = row == m_categories->count() - 1 ? -1 : row;
    for (const int command : categoryCommands(category)) {
        auto *item = new QListWidgetItem(commandIcon(command), itemText(command), m_commands);
        item->setData(Qt::UserRole, command);
    }
}

void ToolbarCustomizeDlg::fillToolbars()
{
    // Read before clearing, which loses the selection; it is restored afterwards, or the main
    // toolbar is chosen when none was selected.
    QToolBar *selected = selectedToolbar();
    m_toolbars->clear();
    for (QToolBar *bar : m_frame->CustomizableToolbars()) {
        auto *item = new QListWidgetItem(bar->windowTitle(), m_toolbars);
        // The toolbar is stored as a QObject pointer; selectedToolbar turns it back with
        // qobject_cast.
        item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(bar));
    }
    selectToolbar(selected ? selected : m_frame->m_wndToolBar);
}

void ToolbarCustomizeDlg::fillItems()
{
    m_items->clear();
    QToolBar *bar = selectedToolbar();
    if (!bar)
        return;
    for (const int command : m_frame->ToolbarItems(bar)) {
        auto *item = new QListWidgetItem(commandIcon(command), itemText(command), m_items);
        item->setData(Qt::UserRole, command);
    }
}

QToolBar *ToolbarCustomizeDlg::selectedToolbar() const
{
    QListWidgetItem *item = m_toolbars ? m_toolbars->currentItem() : nullptr;
    return item ? qobject_cast<QToolBar *>(item->data(Qt::UserRole).value<QObject *>()) : nullptr;
}

void ToolbarCustomizeDlg::selectToolbar(QToolBar *bar)
{
    // Rows are matched by stored pointer; a bar not in the list leaves the current row unchanged.
    for (int i = 0; i < m_toolbars->count(); ++i)
        if (m_toolbars->item(i)->data(Qt::UserRole).value<QObject *>() == bar)
            m_toolbars->setCurrentRow(i);
}

void ToolbarCustomizeDlg::addCommand(int command)
{
    QToolBar *bar = selectedToolbar();
    if (!bar)
        return;
    std::vector<int> items = m_frame->ToolbarItems(bar);
    const int row = m_items->currentRow();
    // The new item goes right after the current button, or at the end with none selected; for [A,
    // B, C] and row 1 the result is [A, B, X, C].
    const auto at = row >= 0 && row < static_cast<int>(items.size()) ? items.begin() + row + 1 : items.end();
    items.insert(at, command);
    m_frame->SetToolbarItems(bar, items);
    fillItems();
}

void ToolbarCustomizeDlg::removeItem(int row)
{
    QToolBar *bar = selectedToolbar();
    std::vector<int> items = bar ? m_frame->ToolbarItems(bar) : std::vector<int>{};
    // Without a toolbar the copy is empty, so every row is out of range and nothing changes, as
    // for row -1.
    if (row < 0 || row >= static_cast<int>(items.size()))
        return;
    items.erase(items.begin() + row);
    m_frame->SetToolbarItems(bar, items);
    fillItems();
}

void ToolbarCustomizeDlg::moveItem(int row, int delta)
{
    QToolBar *bar = selectedToolbar();
    std::vector<int> items = bar ? m_frame->ToolbarItems(bar) : std::vector<int>{};
    const int target = row + delta;
    // The move swaps neighbours; Up on row 0 gives target -1 and Down on the last row goes past
    // the end, and both do nothing.
    if (row < 0 || target < 0 || row >= static_cast<int>(items.size()) || target >= static_cast<int>(items.size()))
        return;
    std::swap(items[static_cast<size_t>(row)], items[static_cast<size_t>(target)]);
    m_frame->SetToolbarItems(bar, items);
    fillItems();
    // Refilling drops the selection, so it is set on the moved item to let repeated Up or Down
    // keep moving it.
    m_items->setCurrentRow(target);
}

void ToolbarCustomizeDlg::resetSelected()
{
    if (QToolBar *bar = selectedToolbar())
        m_frame->ResetToolbar(bar);
    fillItems();
}

QToolBar *ToolbarCustomizeDlg::newToolbar(const QString &name)
{
    QToolBar *bar = m_frame->OnToolbarCreateNew(name);
    // The list is rebuilt to include the new toolbar, then it is selected, which refills the
    // button list.
    fillToolbars();
    selectToolbar(bar);
    return bar;
}

void ToolbarCustomizeDlg::deleteSelected()
{
    QToolBar *bar = selectedToolbar();
    // The main toolbar can never be deleted.
    if (!bar || bar == m_frame->m_wndToolBar)
        return;
    m_frame->DeleteUserToolbar(bar);
    // Clearing the selection first makes fillToolbars fall back to the main toolbar instead of
    // looking for the deleted one.
    m_toolbars->setCurrentRow(-1);
    fillToolbars();
}
