#pragma once
// The text entry dialog: a right-to-left, multi-line edit box for the text to
// set and a list of the ten pens. It opens with its top edge centred on a
// screen point, remembers the last pen chosen and hands the typed text back
// with every line break as CR LF.
#include "model/pen.h"

#include <QDialog>
#include <QRect>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QLabel;

class TextEntryDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 310;
    static constexpr int IDC_EDIT_TEXT = 1005;
    static constexpr int IDC_COMBO_PEN = 1912;

    explicit TextEntryDialog(QWidget *parent = nullptr);

    // Runs the dialog modally: QDialog::Accepted for OK or Enter on the button,
    // QDialog::Rejected for Escape or the close box.
    int DoModal();

    QString GetEnteredText() const { return m_strText; }

    // The list text of pen index 0..9: its two-digit number, " - ", its name.
    static QString PenListText(int pen);

    // Where a window of frame size `frame` goes for a click at `point` on a
    // screen whose free area is `screen`: its top edge centred on the point
    // where it fits, else moved just enough to lie wholly on that screen (its
    // top-left corner kept on it when the window is larger than the screen).
    static QPoint placeOnScreen(QPoint point, QSize frame, const QRect &screen);

    QComboBox *m_comboPen = nullptr;
    int m_nPen = -1;
    QString m_strText;  // in: what the edit box opens with; out: what it held at closing
    int m_nPlaceX = 0;  // screen point the top edge is centred on; 0 or less: stay put
    int m_nPlaceY = 0;
    QString m_strPenName;

    QPlainTextEdit *textEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void OnInitDialog();
    void OnSelchangePen(int index);

private:
    void lowerCaseInserted(int position, int charsRemoved, int charsAdded);

    QPlainTextEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_label = nullptr;
    bool m_lowering = false;
};
