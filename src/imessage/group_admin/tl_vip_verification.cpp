#include "tl_vip_verification.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_combox_popup.h"
#include "tl_contact_name_less.h"
#include "tl_dropdown_box.h"
#include "tl_group_form_widgets.h"
#include "tl_log_line.h"
#include "tl_sort_by_key.h"
#include "tl_text_helpers.h"
#include "tl_text_length_limit.h"
#include "tl_vip_code_item.h"
#include "tl_vip_password_line_edit.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

QHash<QString, QString> VipCodeNameCache;

namespace {

constexpr int kPasswordBytes = 32;

} // namespace

TLVIPVerification::TLVIPVerification(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_box(new TLCustomizeDropdownBox(this, 2))
    , m_password(new TLVIPPasswordLineEdit(this))
    , m_verify(new BasicButton(tr("Verify"), 0, 1, this))
{
    m_box->SetScaledFixedSize(460, 30);
    m_box->SetPlaceholderState(true);
    m_box->SetText(tr("Please select organization/building"));

    const double screen = GetDpiScale();
    m_password->setFont(ScaledPixelFont(m_password, 14, screen));
    m_password->setStyleSheet(tr("background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); "
                                 "border-radius: 6px; border-style: inset;padding-left:%1px; padding-right:%1px;")
                                  .arg(QString::number(5 * screen, 'g')));
    m_password->setFixedHeight(int(30 * screen));
    m_password->setPlaceholderText(tr("Please enter password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->hide();
    m_verify->SetEnabled(false);
    m_verify->hide();

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_password);
    row->addWidget(m_verify);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    layout->addLayout(row);

    connect(m_password, &QLineEdit::cursorPositionChanged, this, &TLVIPVerification::onVipPasswordCursorPositionChanged);
    connect(m_password, &QLineEdit::returnPressed, this, &TLVIPVerification::onReturnPressed);
    connect(m_password, &TLVIPPasswordLineEdit::SigfocusOut, this, &TLVIPVerification::onReturnPressed);
    connect(m_verify, &QPushButton::clicked, this, &TLVIPVerification::onReturnPressed);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackVipListGetRes, this,
            &TLVIPVerification::onCallbackVipListGetRes, Qt::QueuedConnection);
    connect(m_box, &TLCustomizeDropdownBox::SigClicked, this, &TLVIPVerification::onShowVipCodeBoxPop);
}

TLVIPVerification::~TLVIPVerification() = default;

void TLVIPVerification::GetVipListReq()
{
    TL_LOG_INFO << "GetVipListReq";
    quint64 id = 0;
    BLLController::GetInstance()->BLLVipListGetReq(&id);
    if (id == 0)
        emit VipCodeVerificationFailed(0);
}

void TLVIPVerification::onCallbackVipListGetRes(BllVipListGetResStructOut tag)
{
    SetDropdownText(QString());
    m_entries.clear();
    ShowVipList(tag.vip_list);
}

QList<VipInfo> TLVIPVerification::SortVipEntries(QList<VipInfo> list)
{
    SortByKey(&list, [](const VipInfo &entry) { return ContactNameSortKey(entry.name); });
    return list;
}

QList<VipInfo> TLVIPVerification::OrderVipEntries(const QList<VipInfo> &list, const BllOrgInfoStructOut &org)
{
    QList<VipInfo> groups[5];
    for (const VipInfo &entry : list) {
        if (entry.type == 0) {
            groups[0].append(entry);
        } else if (entry.type == 1) {
            int group = 4;
            if (entry.name == org.main_building_name) {
                group = 1;
            } else if (std::any_of(org.other_buildings.begin(), org.other_buildings.end(),
                                   [&](const BuildingInfo &b) { return b.building_name == entry.name; })) {
                group = 2;
            } else if (std::any_of(org.mgt_scope_buildings.begin(), org.mgt_scope_buildings.end(),
                                   [&](const MgtScopeBuildingInfo &b) {
                                       return b.type == 1 && b.building_name == entry.name;
                                   })) {
                group = 3;
            }
            groups[group].append(entry);
        }
    }
    QList<VipInfo> ordered;
    for (const QList<VipInfo> &group : groups)
        ordered += SortVipEntries(group);
    return ordered;
}

void TLVIPVerification::ShowVipList(const QList<VipInfo> &list)
{
    BllOrgInfoStructOut org;
    BLLController::GetInstance()->BllGetBuildingInfo(&org);
    const QList<VipInfo> ordered = OrderVipEntries(list, org);
    onDeleeteAccountBoxItem();
    AddVipItems(ordered);
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_entries.value(index).vip_id == m_vipCode) {
            m_selectedIndex = index;
            SetDropdownText(m_entries.value(index).name);
            return;
        }
    }
    SetDropdownText(VipCodeNameCache.value(m_vipCode, m_vipCode));
}

void TLVIPVerification::CreatBasicComboxPopup()
{
    if (m_popup)
        return;
    m_popup = new TLBasicComboxPopup(this);
    connect(m_popup, &TLBasicComboxPopup::SigFocusOutEvent, this, &TLVIPVerification::closeBasicComboxPopup);
}

void TLVIPVerification::AddVipItems(const QList<VipInfo> &list)
{
    CreatBasicComboxPopup();
    QFont font = m_popup->font();
    font.setPixelSize(12);
    for (const VipInfo &entry : list) {
        const int index = m_rows.size();
        auto *row = new TLVIPCodeItem(m_popup);
        connect(row, &TLVIPCodeItem::SigClicked, this, &TLVIPVerification::onItemClicked);
        row->SetText(ElideTextToWidth(entry.name, 285, font));
        row->SetIndex(index);
        m_popup->RowLayout()->addWidget(row);
        m_rows.insert(row, index);
        m_entries.insert(index, entry);
    }
}

void TLVIPVerification::onDeleeteAccountBoxItem()
{
    if (!m_popup)
        return;
    for (TLVIPCodeItem *row : m_rows.keys()) {
        m_popup->RowLayout()->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
}

void TLVIPVerification::closeBasicComboxPopup()
{
    if (!m_popup)
        return;
    m_popup->close();
    m_popup->hide();
}

void TLVIPVerification::onShowVipCodeBoxPop()
{
    if (!m_popup)
        return;
    const QPoint corner = m_box->mapToGlobal(QPoint(0, 0));
    const double scale = m_popup->GetDpiScale();
    const int rows = m_rows.size();
    const int width = int(int(m_box->width() / GetDpiScale()) * scale);
    const int height = int((rows > 8 ? 240 : 30 * rows + 2) * scale);
    m_popup->setGeometry(corner.x(), corner.y() + m_box->height() + 3, width, height);
    m_popup->showNormal();
    m_popup->activateWindow();
    m_popup->setFocus(Qt::OtherFocusReason);
}

void TLVIPVerification::onItemClicked()
{
    auto *row = qobject_cast<TLVIPCodeItem *>(sender());
    if (!row)
        return;
    closeBasicComboxPopup();
    m_popup->ClearMouseInside();
    m_box->SetPlaceholderState(false);
    m_box->SetText(row->GetText());
    m_selectedIndex = row->GetIndex();
    if (!m_entries.contains(m_selectedIndex))
        return;
    const QString vipId = m_entries.value(m_selectedIndex).vip_id;
    if (vipId == m_vipCode)
        return;
    m_vipCode = vipId;
    m_password->clear();
    m_password->show();
    m_verify->show();
    emit VipCodechange();
}

void TLVIPVerification::onReturnPressed()
{
    TL_LOG_INFO << "onReturnPressed";
    if (m_returnGuard)
        return;
    m_returnGuard = true;
    doVipVerification();
    // Return and the focus loss that may follow it send one verification.
    QTimer::singleShot(20, this, &TLVIPVerification::onIsReturnPress);
}

void TLVIPVerification::onIsReturnPress()
{
    m_returnGuard = false;
}

void TLVIPVerification::doVipVerification()
{
    TL_LOG_INFO << "doVipVerification: " << m_verifying;
    const QString password = m_password->text().trimmed();
    if (m_verifying || !m_entries.contains(m_selectedIndex) || password.isEmpty())
        return;
    BllVipVerifyStructIn in;
    in.verify_type = 1;
    in.vip_code = m_entries.value(m_selectedIndex).vip_id;
    in.password = password;
    quint64 id = 0;
    BLLController::GetInstance()->BllVipVerify(in, &id);
    emit VipCodeVerificationFailed(id);
}

void TLVIPVerification::onVipPasswordCursorPositionChanged(int x, int y)
{
    const QString text = m_password->text();
    if (TextLength(text, LengthUnit::Utf8Bytes) > kPasswordBytes) {
        // A cut password is a wrong one: what was typed or pasted that would
        // not fit is taken out whole.
        FittedText fitted{text.left(x) + text.mid(y), x};
        if (x < 0 || y <= x || y > text.length()
            || TextLength(fitted.text, LengthUnit::Utf8Bytes) > kPasswordBytes)
            fitted = FitChangedText(text, x, y, kPasswordBytes, LengthUnit::Utf8Bytes);
        const QSignalBlocker quiet(m_password);
        m_password->setText(fitted.text);
        m_password->setCursorPosition(fitted.cursor);
    }
    m_verify->SetEnabled(!m_password->text().isEmpty());
}

void TLVIPVerification::SetVipCode(const QString &code)
{
    m_vipCode = code;
    SetDropdownText(VipCodeNameCache.value(code, code));
    m_password->setVisible(code.isEmpty());
    m_verify->setVisible(code.isEmpty());
}

void TLVIPVerification::SetDropdownText(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        m_box->SetPlaceholderState(true);
        m_box->SetText(tr("Please select organization/building"));
    } else {
        m_box->SetPlaceholderState(false);
        m_box->SetText(text);
    }
}

void TLVIPVerification::RefreshVipName()
{
    if (VipCodeNameCache.contains(m_vipCode))
        SetDropdownText(VipCodeNameCache.value(m_vipCode));
}

void TLVIPVerification::SetVerifying(bool on)
{
    m_verifying = on;
    m_password->setReadOnly(on);
    m_verify->SetDisabled(on);
}

void TLVIPVerification::SetPasswordEntryVisible(bool on)
{
    m_password->clear();
    m_password->setVisible(on);
    m_verify->setVisible(on);
}
