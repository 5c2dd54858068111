#pragma once
// The windows dialog: the open document windows, to activate or close.
#include <QDialog>

class CMainFrame;
class QListWidget;

class WindowsManagerDlg : public QDialog {
    Q_OBJECT
public:
    explicit WindowsManagerDlg(CMainFrame *frame);

private:
    void refill();

    CMainFrame *m_frame;
    QListWidget *m_list;
};
