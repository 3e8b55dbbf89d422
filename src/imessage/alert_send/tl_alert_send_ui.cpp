/*
 * Runs the alert send window, which works on its own copy of an alert record and shows one of two
 * pages for it. With the broadcast switch on, the group page lets the user choose the receiving
 * groups, and the record goes out with the new scope through SigSendNextAlertType. Otherwise the
 * information page asks for the text, the location and whether it is a drill, and the finished
 * record goes out through SigSendAlertType. Pages are made when first needed and kept in a stack;
 * closing the window deletes it.
 */
#include "tl_alert_send_ui.h"

#include "tl_alert_confirmation_text.h"
#include "tl_alert_view_parts.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_bst_alert_enhancement.h"
#include "tl_pain_text_edit.h"
#include "tl_text_highly_adaptive.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The disabled picture in front of an entry.
QPushButton *EntryPicture(const QString &resource, QWidget *parent, double scale)
{
    auto *picture = new BasicDpiAwareWidget<QPushButton>(parent);
    picture->setFlat(true);
    picture->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    picture->SetScaledFixedSize(20, 20);
    picture->setFocusPolicy(Qt::NoFocus);
    // The picture is scaled here to the same size the icon gets, leaving a small edge inside the
    // 20 by 20 button.
    const QSize size = ScaleSize(QSize(18, 18), scale);
    picture->setIcon(QIcon(QPixmap(resource).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->setIconSize(size);
    picture->setEnabled(false);
    return picture;
}

BasicDpiAwareWidget<QRadioButton> *ChoiceRadio(const QString &text, QWidget *parent, double scale)
{
    auto *radio = new BasicDpiAwareWidget<QRadioButton>(text, parent);
    radio->SetScaledFont(PixelFont(14));
    radio->setCursor(Qt::PointingHandCursor);
    // The style sheet below selects the radio by this name, so the two must change together. Its
    // one argument fills both %1 marks, which keeps the indicator square.
    radio->setObjectName(QStringLiteral("themed_radio_button"));
    radio->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                             .arg(ScaleTruncated(14, scale)));
    return radio;
}

} // namespace

// location_ takes location_row_ as its parent, so location_row_ has to be declared before it in
// the class: members are initialised in the order of declaration, not of this list. The radios
// start as null because their parent, the scrolled content, is made only in the body.
TLMessageAlertSendUI::TLMessageAlertSendUI(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , confirmation_(new TLTextHighlyAdaptive)
    , alert_radio_(nullptr)
    , drill_radio_(nullptr)
    , location_row_(new QWidget)
    , location_(new TLLineEdit(location_row_))
    , information_(new TLPainTextEdit)
    , cancel_(new BasicButton(tr("Cancel"), 2, 4, this))
    , send_(new BasicButton(tr("Send"), 0, 4, this))
{
    const double s = dpi_scale_;
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    content->setStyleSheet(QStringLiteral("background-color: white;"));

    // The confirmation, the location row and the information box were made without a parent; each
    // is handed to the content here, which then owns it and scrolls it.
    confirmation_->setParent(content);
    confirmation_->SetFixedWidthScaled(380, false);
    confirmation_->SetFontPixelSizeScaled(14);

    alert_radio_ = ChoiceRadio(tr("Alert"), content, s);
    drill_radio_ = ChoiceRadio(tr("Drill"), content, s);
    // The group is exclusive, so checking one radio unchecks the other. One of them is checked
    // from the start, which lets onSigOK read the drill radio alone.
    auto *choice = new QButtonGroup(this);
    choice->addButton(alert_radio_);
    choice->addButton(drill_radio_);
    alert_radio_->setChecked(true);
    auto *radioRow = new QHBoxLayout;
    radioRow->addStretch();
    radioRow->addWidget(alert_radio_);
    radioRow->addSpacing(ScaleRounded(80, s));
    radioRow->addWidget(drill_radio_);
    radioRow->addStretch();

    location_row_->setParent(content);
    location_row_->setFixedHeight(ScaleRounded(30, s));
    location_->SetMaxLength(64, false);
    location_->SetScaledFont(PixelFont(14));
    location_->setFixedHeight(ScaleRounded(30, s));
    location_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, "
        "219);border-radius: 6px; border-style: inset;padding-left:5px; padding-right:10px;"));
    location_->setPlaceholderText(tr("Location details (e.g. Room 1-101)"));
    // The picture and the edit both live in location_row_, so hiding that one widget takes the
    // whole line out of the page.
    auto *locationLine = new QHBoxLayout(location_row_);
    locationLine->setContentsMargins(0, 0, 0, 0);
    locationLine->setSpacing(ScaleRounded(8, s));
    locationLine->addWidget(EntryPicture(QStringLiteral(":/message/location_alert_btn.png"), location_row_, s));
    locationLine->addWidget(location_);

    information_->setParent(content);
    information_->SetFontPixelSizeScaled(14);
    information_->SetMaxLength(200);
    information_->SetFilterEnabled(true);
    information_->SetFilterMode(2);
    information_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    information_->setPlaceholderText(tr("Enter alert information"));
    information_->setMinimumHeight(ScaleRounded(150, s));
    auto *textRow = new QHBoxLayout;
    textRow->setSpacing(ScaleRounded(8, s));
    textRow->addWidget(EntryPicture(QStringLiteral(":/message/text_alert_btn.png"), content, s), 0, Qt::AlignTop);
    textRow->addWidget(information_);

    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setSpacing(ScaleRounded(20, s));
    contentColumn->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    contentColumn->addWidget(confirmation_);
    contentColumn->addLayout(radioRow);
    contentColumn->addWidget(location_row_);
    contentColumn->addLayout(textRow);
    scroll->setWidget(content);

    // The button bar lies outside the scroll area, so Cancel and Send stay in view however long
    // the content grows.
    auto *buttonBar = new QWidget(this);
    buttonBar->setFixedHeight(ScaleRounded(44, s));
    buttonBar->setLayout(CentredButtons({cancel_, send_}, 20, s));

    auto *page = new QVBoxLayout(this);
    page->setSpacing(ScaleRounded(10, s));
    page->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), ScaleRounded(10, s));
    page->addWidget(scroll);
    page->addWidget(buttonBar, 0, Qt::AlignBottom);

    connect(cancel_, &QPushButton::clicked, this, &TLMessageAlertSendUI::onSigCancel);
    connect(send_, &QPushButton::clicked, this, &TLMessageAlertSendUI::onSigOK);
}

TLMessageAlertSendUI::~TLMessageAlertSendUI() = default;

void TLMessageAlertSendUI::SetContent(const QString &confirmation, bool showLocation, const QString &information,
                                      const QString &location, bool drill)
{
    // Hiding the row does not empty the edit: the location set below is still there and onSigOK
    // reports it as it stands.
    location_row_->setVisible(showLocation);
    confirmation_->setHtml(confirmation);
    // Alignment belongs to the paragraph, which setHtml replaces, so it is set after the text.
    confirmation_->setAlignment(Qt::AlignCenter);
    information_->setPlainText(information);
    location_->setText(location);
    if (drill)
        drill_radio_->setChecked(true);
}

void TLMessageAlertSendUI::onSigOK()
{
    // Both texts are trimmed, so input of spaces alone is reported as empty. The page only reports
    // the choice; closing the window is left to others.
    AlertSendBoxStruct choice;
    choice.alert_information = information_->toPlainText().trimmed();
    choice.location_name = location_->text().trimmed();
    choice.drill = drill_radio_->isChecked();
    emit SigChooseOk(choice);
}

void TLMessageAlertSendUI::onSigCancel()
{
    emit SigCancel();
}

TLAlertSendUI::TLAlertSendUI(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics(), false)
    , pages_(new QStackedWidget(GetContentWidget()))
{
    registerAlertSendRecordTypes();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(437, 465);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages_);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLAlertSendUI::~TLAlertSendUI() = default;

void TLAlertSendUI::ShowAlertSend(const BllV50AlertSendStruct &record)
{
    // The copy carries the alert through the window: the pages change only their own fields in it,
    // and the rest is sent on as it came. group_state_ picks the page, so it has to be set before
    // this call.
    record_ = record;
    if (group_state_.broadcast_alert_switch)
        ShowGroupPage();
    else
        ShowInformationPage();
}

void TLAlertSendUI::ShowGroupPage()
{
    // The page and its connection are made once and used again, so that one press of Next is not
    // handled several times after repeated calls.
    if (!group_page_) {
        group_page_ = new TLMessageBstAlertEnhancement(this);
        connect(group_page_, &TLMessageBstAlertEnhancement::SigAlertNext, this,
                &TLAlertSendUI::onAlertSendGroupListSendAlert);
        pages_->addWidget(group_page_);
    }
    pages_->setCurrentWidget(group_page_);
    SetTitle(tr("Alert"));
    group_page_->SetGroupInfo(group_state_);
    QList<BroadcastAlertGroupInfo> preselected;
    // The groups already in the record's scope are offered as the selection, so showing the page
    // again does not lose an earlier choice.
    for (const AlertScopeInfo &scope : qAsConst(record_.alert_scope)) {
        BroadcastAlertGroupInfo group;
        group.group_id = scope.group_id;
        group.group_name = scope.group_name;
        group.is_group_e911 = scope.is_group_e911;
        preselected << group;
    }
    group_page_->SetSelectedGroups(preselected);
    group_page_->BackButton()->hide();
}

void TLAlertSendUI::ShowInformationPage()
{
    // The sentence depends on the scope: an empty one means the alert goes to the current group,
    // and the receiver type then says to whom in it (0 is everyone, any other value managers).
    // With even one group in the scope the receiver type is not mentioned.
    const QString confirmation = record_.alert_scope.isEmpty()
                                     ? AlertConfirmationText::ThisGroup(record_.alert_type, record_.alert_receiver_type != 0)
                                     : AlertConfirmationText::AllSelectedGroups(record_.alert_type);
    if (!information_page_) {
        information_page_ = new TLMessageAlertSendUI(this);
        connect(information_page_, &TLMessageAlertSendUI::SigChooseOk, this, &TLAlertSendUI::onChooseOk);
        connect(information_page_, &TLMessageAlertSendUI::SigCancel, this, &QWidget::close);
        pages_->addWidget(information_page_);
    }
    pages_->setCurrentWidget(information_page_);
    SetTitle(tr("Send Alert"));
    // The record keeps its switches as numbers, and any value but 0 counts as on.
    information_page_->SetContent(confirmation, record_.is_share_building_location_on != 0, record_.alert_information,
                                  record_.location_name, record_.drill != 0);
}

void TLAlertSendUI::onChooseOk(AlertSendBoxStruct tag)
{
    // Only what the page lets the user edit is taken over; the alert type and the scope stay as
    // ShowAlertSend received them.
    record_.drill = tag.drill ? 1 : 0;
    record_.alert_information = tag.alert_information;
    record_.location_name = tag.location_name;
    emit SigSendAlertType(record_);
}

void TLAlertSendUI::onAlertSendGroupListSendAlert()
{
    if (!group_page_)
        return;
    // The old scope is cleared first because the page returns the full selection: with groups A
    // and B in the record and B and C selected, appending would give A, B, B, C instead of B, C.
    record_.alert_scope.clear();
    for (const BroadcastAlertGroupInfo &group : group_page_->GetSelectedGroups()) {
        AlertScopeInfo scope;
        scope.group_id = group.group_id;
        scope.group_name = group.group_name;
        scope.is_group_e911 = group.is_group_e911;
        record_.alert_scope << scope;
    }
    // Marks the scope as chosen in this window, whatever the number of groups, so it can be told
    // from a record that never passed the group page.
    record_.scope_selected = true;
    TL_LOG_INFO << "alert scope:" << record_.alert_scope.size();
    emit SigSendNextAlertType(record_);
}

void TLAlertSendUI::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // Deleted later, not at once: the close can start from a signal of the information page, a
    // child of this window whose code is still running.
    deleteLater();
}
