/*
 * Builds a fixed-size dialog laid out in dialog units of an 8-point MS Shell Dlg font: an OK
 * button, a 0–1000 slider, the number label and two captions. DoModal runs OnInitDialog before
 * exec. OnInitDialog reads the stored quality into m_nQuality and wires the slider, so each move
 * copies the slider's position into m_nQuality and its text into the label. The caller presets
 * m_strQuality, which stays shown until the slider first moves.
 */
#include "app/export_quality_dialog.h"

#include "app/dialog_units.h"
#include "platform/settings.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

ExportQualityDialog::ExportQualityDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("تنظیم کیفیت خروجی"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Shell Dlg"));
    font.setPointSize(8);
    const zenvok::app::DialogUnits du(font);
    setFixedSize(du.x(481), du.y(102));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(du.rect(195, 70, 109, 20));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_sliderQuality = new QSlider(Qt::Horizontal, this);
    m_sliderQuality->setGeometry(du.rect(7, 42, 248, 15));
    m_sliderQuality->setTickPosition(QSlider::TicksBothSides);
    m_sliderQuality->setFocusPolicy(Qt::StrongFocus);

    m_value = new QLabel(QStringLiteral("Static"), this);
    m_value->setGeometry(du.rect(256, 48, 21, 14));
    m_value->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *warning = new QLabel(
        QStringLiteral("افزایش کیفیت خروجی احتمال کمبود رم سیستم را بدنبال دارد با احتیاط زیاد کنید"), this);
    warning->setGeometry(du.rect(27, 14, 428, 12));
    warning->setAlignment(Qt::AlignCenter);

    auto *caption = new QLabel(QStringLiteral("تنظیم کیفیت خروجی"), this);
    caption->setGeometry(du.rect(312, 48, 160, 12));
    caption->setAlignment(Qt::AlignCenter);

    // Tab goes from OK to the slider; the labels take no focus.
    setTabOrder(m_ok, m_sliderQuality);
}

int ExportQualityDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void ExportQualityDialog::OnInitDialog()
{
    // The label shows m_strQuality as the caller set it, since the value read on the next line is
    // not formatted here.
    updateValueText();
    // Replaces whatever the caller put into m_nQuality with the stored value.
    m_nQuality = zenvok::Settings::GetProfileInt(zenvok::settings::kExportQuality);
    // Setting the range and the position is not a move: the slider clamps the
    // value for its own display while m_nQuality keeps what was read.
    disconnect(m_sliderQuality, nullptr, this, nullptr);
    m_sliderQuality->setRange(kMinimum, kMaximum);
    m_sliderQuality->setValue(m_nQuality);
    // Every step, drag, Home and End counts, also one that leaves the value as it was.
    connect(m_sliderQuality, &QSlider::actionTriggered, this,
            [this](int) { OnHScroll(m_sliderQuality->sliderPosition()); });
    // Both signals lead to OnHScroll, so a move that changes the value sets the same number twice.
    connect(m_sliderQuality, &QSlider::valueChanged, this, &ExportQualityDialog::OnHScroll);
    m_ok->setFocus();
}

void ExportQualityDialog::OnHScroll(int position)
{
    m_nQuality = position;
    m_strQuality = QString::number(position);
    updateValueText();
}

void ExportQualityDialog::updateValueText()
{
    m_value->setText(m_strQuality);
}
