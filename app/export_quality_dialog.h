#pragma once
// The export-quality dialog: a slider from 0 to 1000 with the number beside it.
// It reads the stored quality when it opens; the command that runs it stores
// m_nQuality when the user confirms.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QSlider;

class ExportQualityDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 342;
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 1000;

    explicit ExportQualityDialog(QWidget *parent = nullptr);

    // QDialog::Accepted for OK or Enter, QDialog::Rejected for Escape or the close box.
    int DoModal();

    QSlider *m_sliderQuality = nullptr;
    int m_nQuality = 0;      // the value read, then the slider's position once it moved
    QString m_strQuality;    // the number shown beside the slider

    QLabel *valueLabel() const { return m_value; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void OnInitDialog();
    void OnHScroll(int position);

private:
    void updateValueText();

    QPushButton *m_ok = nullptr;
    QLabel *m_value = nullptr;
};
