/*
 * Shows a caption beside a drop-down box and keeps its choices twice: as items in the popup and as
 * text and key pairs in m_rows. Choosing an item copies its text to the box, closes the popup and
 * reports the key, while CurrentKey works back from the shown text to a key. The popup is created
 * with the first row added, so until then a click on the box does nothing.
 */
#include "tl_task_filter_row.h"

#include "tl_dpi_scale.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dropdown_box.h"

#include <QHBoxLayout>
#include <QLabel>

TLTaskFilterRow::TLTaskFilterRow(const QString &caption, int rightMargin, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_box(new TLCustomizeDropdownBox(this, 2))
{
    auto *label = new BasicDpiAwareWidget<QLabel>(caption, this);
    QFont font = label->font();
    font.setPixelSize(14);
    label->SetScaledFont(font);
    label->SetScaledFixedSize(70, 30);
    m_box->setFixedHeight(ScaleRounded(30, GetDpiScale()));
    m_box->SetPlaceholderState(false);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(ScaleRounded(15, GetDpiScale()), 0, ScaleRounded(rightMargin, GetDpiScale()), 0);
    row->addWidget(label);
    row->addWidget(m_box);
    connect(m_box, &TLCustomizeDropdownBox::SigClicked, this, &TLTaskFilterRow::onFilterBoxClicked);
}

TLTaskFilterRow::~TLTaskFilterRow() = default;

int TLTaskFilterRow::CurrentKey() const
{
    // Matches by text, so row texts should differ: of two equal ones the first key wins. A result
    // of 0 can mean no match or a row whose key is 0.
    for (const auto &row : m_rows)
        if (row.first == m_box->GetText())
            return row.second;
    return 0;
}

void TLTaskFilterRow::addFilterBoxPopupItem(QString info, int key)
{
    if (!m_popup) {
        m_popup = new TLBasicComboxPopup(this);
        connect(m_popup, &TLBasicComboxPopup::SigFocusOutEvent, this, &TLTaskFilterRow::closeFilterComboxPopup);
    }
    auto *item = new TLBasicComboxPopupItem(m_popup);
    item->SetText(info);
    item->SetValue(key);
    connect(item, &TLBasicComboxPopupItem::SigPopupItem, this, &TLTaskFilterRow::onFilterBoxPopupItem);
    m_popup->RowLayout()->addWidget(item);
    m_rows.append(qMakePair(info, key));
}

void TLTaskFilterRow::onFilterBoxClicked()
{
    if (!m_popup)
        return;
    const QPoint corner = m_box->mapToGlobal(QPoint(0, 0));
    // The popup is placed in screen coordinates, 3 pixels under the box and as wide as it. Its
    // height does not depend on the number of rows.
    m_popup->setGeometry(corner.x(), corner.y() + m_box->height() + 3, m_box->width(),
                         ScaleRounded(100, GetDpiScale()));
    m_popup->showNormal();
    m_popup->activateWindow();
    // The popup closes on its focus-out signal, so it has to hold the focus first.
    m_popup->setFocus(Qt::OtherFocusReason);
}

void TLTaskFilterRow::onFilterBoxPopupItem()
{
    // sender() is set only while a signal is being delivered, so calling this slot directly has no
    // effect.
    auto *item = qobject_cast<TLBasicComboxPopupItem *>(sender());
    if (!item)
        return;
    // The box is updated before the signal goes out, so a receiver that calls CurrentKey() already
    // sees the new choice.
    m_box->SetText(item->GetText());
    closeFilterComboxPopup();
    m_popup->ClearMouseInside();
    emit SigFilterChosen(item->GetValue());
}

void TLTaskFilterRow::closeFilterComboxPopup()
{
    if (!m_popup)
        return;
    m_popup->close();
    m_popup->hide();
}
