/*
 * Lists the main frame's child windows by document title, so the user can activate the selected
 * one, which also closes the dialog, or close it and stay.
 */
#include "app/windows_manager_dlg.h"

#include "app/child_frame.h"
#include "app/main_frame.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

WindowsManagerDlg::WindowsManagerDlg(CMainFrame *frame) : QDialog(frame), m_frame(frame)
{
    setWindowTitle(QStringLiteral("Windows"));
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *activate = buttons->addButton(QStringLiteral("&Activate"), QDialogButtonBox::AcceptRole);
    QPushButton *closeWindow = buttons->addButton(QStringLiteral("&Close Window(s)"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(activate, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        const auto children = m_frame->ChildFrames();
        // Rows index ChildFrames() directly, since refill builds the list in that order; the
        // dialog is accepted even when no row is valid.
        if (row >= 0 && row < children.size())
            m_frame->MdiArea()->setActiveSubWindow(children[row]);
        accept();
    });
    connect(closeWindow, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        const auto children = m_frame->ChildFrames();
        if (row >= 0 && row < children.size())
            children[row]->close();
        // The list is rebuilt from the frame's windows, so a window that refused to close stays
        // listed.
        refill();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refill();
}

void WindowsManagerDlg::refill()
{
    m_list->clear();
    for (CChildFrame *child : m_frame->ChildFrames())
        m_list->addItem(child->DocumentTitle());
    // The first window is preselected so Activate works without a click; an empty list has no
    // current row.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}
