#pragma once
// The About box: the program's icon, name and version, its maker and links.
#include <QDialog>

class QPushButton;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 100;
    static constexpr const char *kVersion = "1.0";

    explicit CAboutDlg(QWidget *parent = nullptr);
    int DoModal() { return exec(); }

    QPushButton *OkButton() const { return m_ok; }

private:
    QPushButton *m_ok = nullptr;
};
