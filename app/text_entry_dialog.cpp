/*
 * Implements the modal text-entry dialog: a right-to-left edit box that turns inserted letters to
 * lower case, a list of numbered pens and an OK button, laid out in dialog units of an 8-point
 * font. DoModal fills the controls from m_strText and the pen stored in the settings, then runs
 * the dialog. A pick from the list updates m_nPen and m_strPenName and stores the pen, and closing
 * in any way copies the edit text back with CRLF line ends. Given a positive place point, the
 * dialog moves on showing so that its top edge is centred on that point within the screen.
 */
#include "app/text_entry_dialog.h"

#include "app/dialog_units.h"
#include "platform/settings.h"
#include "view/text_entry.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Pen names in pen order, indexed by pen number.
const char *const kPenNames[kPenCount] = {
    "قلم یکم", "قلم دوم", "قلم سوم", "قلم چهارم", "قلم پنجم",
    "قلم ششم", "قلم هفتم", "قلم هشتم", "قلم نهم", "قلم دهم",
};

} // namespace

QString TextEntryDialog::PenListText(int pen)
{
    // An index outside the pens gives an empty string.
    if (!isPenIndex(pen))
        return {};
    // Zero-padded to two digits, so pen 0 reads "01 - " before its name and pen 9 reads "10 - ".
    return QStringLiteral("%1 - %2").arg(pen + 1, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(kPenNames[pen]));
}

TextEntryDialog::TextEntryDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("تایپ متن و انتخاب نوع قلم"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    // Positions and sizes below are given in dialog units of this font and converted to pixels.
    const zenvok::app::DialogUnits du(font);
    setFixedSize(du.x(355), du.y(169));

    // Template order is tab order: OK, the edit box, the pen list, the label.
    m_ok = new QPushButton(QStringLiteral("تایید"), this);
    m_ok->setGeometry(du.rect(7, 135, 79, 16));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("edit%1").arg(IDC_EDIT_TEXT));
    m_edit->setGeometry(du.rect(7, 7, 330, 79));
    m_edit->setLayoutDirection(Qt::RightToLeft);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus instead of inserting a tab character.
    m_edit->setTabChangesFocus(true);
    QTextOption option = m_edit->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    m_edit->document()->setDefaultTextOption(option);
    // Every insertion, typed or pasted, passes through lowerCaseInserted.
    connect(m_edit->document(), &QTextDocument::contentsChange, this, &TextEntryDialog::lowerCaseInserted);

    m_comboPen = new QComboBox(this);
    m_comboPen->setObjectName(QStringLiteral("combo%1").arg(IDC_COMBO_PEN));
    m_comboPen->setGeometry(du.rect(153, 139, 115, 12));
    m_comboPen->setEditable(true);
    // Editable, but typed text is never added as an item.
    m_comboPen->setInsertPolicy(QComboBox::NoInsert);

    m_label = new QLabel(QStringLiteral("انتخاب نوع قلم:"), this);
    m_label->setGeometry(du.rect(286, 141, 51, 10));
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setLayoutDirection(Qt::RightToLeft);

    setTabOrder(m_ok, m_edit);
    setTabOrder(m_edit, m_comboPen);
}

int TextEntryDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void TextEntryDialog::OnInitDialog()
{
    m_edit->setPlainText(zenvok::view::fromCrLf(m_strText));

    // Cleared before refilling, so a second DoModal does not duplicate the items; on later runs
    // the index change this causes reaches OnSelchangePen as -1 and is ignored there.
    m_comboPen->clear();
    for (int pen = 0; pen < kPenCount; ++pen)
        m_comboPen->addItem(PenListText(pen)); // numbered texts keep pen order sorted
    // With no valid stored pen, the list starts with no selection and empty text, and m_nPen keeps
    // its earlier value.
    m_comboPen->setCurrentIndex(-1);
    m_comboPen->setEditText(QString());

    const int stored = zenvok::Settings::GetProfileInt(zenvok::settings::kEntryDialogPen);
    if (isPenIndex(stored)) {
        m_comboPen->setCurrentIndex(stored);
        m_nPen = stored;
        m_strPenName = m_comboPen->itemText(stored);
    }
    // Only a choice from the list changes the pen; restoring the stored one
    // above is not a choice and writes nothing.
    connect(m_comboPen, &QComboBox::currentIndexChanged, this, &TextEntryDialog::OnSelchangePen,
            Qt::UniqueConnection);
    // Focus starts on OK, which is first in tab order.
    m_ok->setFocus();
}

void TextEntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Top edge centred on the point, measured with the window's frame, and
    // kept on the screen that holds the point so that OK and the pens stay in reach.
    if (m_nPlaceX > 0 && m_nPlaceY > 0) {
        const QPoint point(m_nPlaceX, m_nPlaceY);
        const QScreen *screen = QGuiApplication::screenAt(point);
        // A point that lies on no screen falls back to the dialog's own screen.
        if (!screen)
            screen = this->screen();
        move(placeOnScreen(point, frameGeometry().size(), screen->availableGeometry()));
    }
}

QPoint TextEntryDialog::placeOnScreen(QPoint point, QSize frame, const QRect &screen)
{
    const auto fit = [](int wanted, int size, int low, int high) {
        // Clamps the start so the frame ends at the range's last pixel at most, and the low bound
        // wins when the frame is larger than the range: on a screen from 0 to 1919 with a width of
        // 400, point x 1900 wants 1700 but gets 1520.
        return std::max(low, std::min(wanted, high - size + 1));
    };
    return {fit(point.x() - frame.width() / 2, frame.width(), screen.left(), screen.right()),
            fit(point.y(), frame.height(), screen.top(), screen.bottom())};
}

void TextEntryDialog::OnSelchangePen(int index)
{
    // Rejects -1, which clearing the list or emptying the selection emits.
    if (index < 0 || index >= m_comboPen->count())
        return;
    m_nPen = index;
    m_strPenName = m_comboPen->itemText(index);
    zenvok::Settings::WriteProfileInt(zenvok::settings::kEntryDialogPen, index);
}

void TextEntryDialog::done(int result)
{
    // Every way of closing keeps the edit box's last text.
    m_strText = zenvok::view::toCrLf(m_edit->toPlainText());
    QDialog::done(result);
}

void TextEntryDialog::lowerCaseInserted(int position, int, int charsAdded)
{
    // The edit box turns typed or pasted letters into lower case.
    if (m_lowering || charsAdded <= 0)
        return;
    QTextCursor cursor(m_edit->document());
    // The document's character count includes a final paragraph separator, so the end is clamped
    // one short of it.
    const int end = std::min(position + charsAdded, m_edit->document()->characterCount() - 1);
    if (end <= position)
        return;
    cursor.setPosition(position);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QString added = cursor.selectedText();
    const QString lowered = added.toLower();
    // Text already in lower case is left alone, so no replacement edit is made.
    if (lowered == added)
        return;
    // The flag stops the replacement below from being lowered again when its own insertion
    // triggers this handler.
    m_lowering = true;
    // Replaces the inserted range in place: pasting "ABC" at position 5 rewrites the three
    // characters from position 5 as "abc".
    cursor.insertText(lowered);
    m_lowering = false;
}
