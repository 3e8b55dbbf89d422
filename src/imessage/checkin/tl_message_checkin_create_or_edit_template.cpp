/*
 * Runs the page on which a manager creates or edits a check-in template, or starts a check-in from
 * one. The owner sets the kind and the mode, and for an existing template calls
 * GetCheckInTplDetail, whose answer fills the page. Save and Start collect the subject and the
 * non-empty options into a request, whose sequence id waits in pending_ while the spinner replaces
 * the page. Result handlers first claim their id through TakeResult, then emit a signal or show an
 * error. The option rows live both in option_column_, which gives their screen order, and in
 * option_hash_, which drives validation and sending.
 */
#include "tl_message_checkin_create_or_edit_template.h"

#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_checkin_texts.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_checkin_option_item.h"
#include "tl_text_highly_adaptive.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kMaxOptionRows = 30;
constexpr int kSendButtons = 4; // Cancel, Send
const char kOngoingDesc[] = "ONGONING_CHECK_IN"; // the service's spelling

QLabel *SectionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    SetCheckinPixelFont(label, 15);
    label->setFixedHeight(ScaleRounded(30, GetDpiScaleFactor()));
    return label;
}

} // namespace

// Several widgets are created without a parent. They get one when added to a layout installed on
// the title bar, the scroll content or the private box, so a new widget must also be placed in a
// layout or be given a parent.
TLMessageCheckinCreateOrEditTemplate::TLMessageCheckinCreateOrEditTemplate(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_bar_(new QWidget(this))
    , back_button_(new BasicButton(4, -1))
    , back_link_(new TLLabel)
    , title_label_(new QLabel)
    , save_button_(new BasicButton(tr("Save"), 0, 0))
    , start_button_(new BasicButton(tr("Start"), 0, 0))
    , scroll_(new QScrollArea(this))
    , spinner_(new TLBasicMoive(this))
    , subject_edit_(new TLLineEdit)
    , subject_view_(new TLTextHighlyAdaptive)
    , option_column_(new QVBoxLayout)
    , add_option_(new TLLabel)
    , private_box_(new QWidget)
    , private_check_(new QCheckBox)
    , private_explain_(new QLabel)
{
    // Queued connections copy their arguments through Qt's meta-type system, so the types are
    // registered before the connects below.
    qRegisterMetaType<CheckInTplstruct>("CheckInTplstruct");
    qRegisterMetaType<CallbackCheckInSendResStructOut>("CallbackCheckInSendResStructOut");
    const double s = dpi_scale_;
    const QString edit_style = QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;");

    title_bar_->setAttribute(Qt::WA_StyledBackground);
    title_bar_->setFixedHeight(ScaleRounded(35, s));
    title_bar_->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240); border: none;"));
    back_button_->SetScaledFixedSize(25, 12);
    back_button_->setIcon(QIcon(QStringLiteral(":/message/back_to_report_list.png")));
    back_button_->SetScaledIconSize(QSize(12, 12));
    back_button_->setStyleSheet(QStringLiteral("border: none;"));
    SetCheckinPixelFont(back_link_, 14);
    back_link_->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    back_link_->setCursor(Qt::PointingHandCursor);
    back_link_->setText(tr("Template List"));
    title_label_->setTextFormat(Qt::PlainText);
    SetCheckinPixelFont(title_label_, 14);
    title_label_->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    auto *bar_row = new QHBoxLayout(title_bar_);
    bar_row->setContentsMargins(0, 0, 0, 0);
    bar_row->setSpacing(0);
    bar_row->addWidget(back_button_);
    bar_row->addWidget(back_link_);
    bar_row->addStretch();
    bar_row->addWidget(title_label_);
    bar_row->addStretch();
    bar_row->addWidget(save_button_);
    bar_row->addWidget(start_button_);
    bar_row->addSpacing(ScaleRounded(10, s));
    // Both stay disabled until onSetBtnIsvisibel finds a subject and at least one filled option.
    save_button_->SetEnabled(false);
    start_button_->SetEnabled(false);

    auto *content = new QWidget;
    auto *content_column = new QVBoxLayout(content);
    content_column->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    content_column->setSpacing(0);
    content_column->addWidget(SectionLabel(tr("Subject"), content));
    content_column->addSpacing(ScaleRounded(5, s));
    QFont font = subject_edit_->font();
    font.setPixelSize(ScaleTruncated(14, s));
    subject_edit_->setFont(font);
    subject_edit_->setFixedHeight(ScaleRounded(30, s));
    subject_edit_->setStyleSheet(edit_style);
    subject_edit_->setPlaceholderText(tr("Please enter the subject"));
    subject_edit_->SetMaxLength(512, true);
    subject_view_->SetFontPixelSizeScaled(14);
    subject_view_->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);border: 1px; "
                                                "border-color: rgb(219, 219, 219); border-radius: 6px;"));
    // The subject has two widgets, the edit field and this read-only view for kind 1.
    // onTimerCursorPosition decides which one is shown once a template is loaded.
    subject_view_->hide();
    content_column->addWidget(subject_edit_);
    content_column->addWidget(subject_view_);
    content_column->addSpacing(ScaleRounded(10, s));
    content_column->addWidget(SectionLabel(tr("Options"), content));
    content_column->addSpacing(ScaleRounded(5, s));
    option_column_->setSpacing(ScaleRounded(5, s));
    content_column->addLayout(option_column_);
    add_option_->setText(tr("Add New Option"));
    SetCheckinPixelFont(add_option_, 15);
    add_option_->setFixedHeight(ScaleRounded(30, s));
    add_option_->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    add_option_->setCursor(Qt::PointingHandCursor);
    auto *add_row = new QHBoxLayout;
    add_row->addWidget(add_option_);
    add_row->addStretch();
    content_column->addLayout(add_row);
    content_column->addSpacing(ScaleRounded(15, s));

    auto *private_column = new QVBoxLayout(private_box_);
    private_column->setContentsMargins(0, 0, 0, 0);
    private_column->setSpacing(ScaleRounded(5, s));
    auto *private_row = new QHBoxLayout;
    auto *private_label = new QLabel(tr("Set as Private"), private_box_);
    SetCheckinPixelFont(private_label, 15);
    private_label->setFixedHeight(ScaleRounded(30, s));
    private_label->setAlignment(Qt::AlignVCenter);
    private_check_->setObjectName(QStringLiteral("themed_check_box"));
    private_check_->setFixedSize(ScaleRounded(40, s), ScaleRounded(20, s));
    private_check_->setCursor(Qt::PointingHandCursor);
    private_check_->setStyleSheet(QStringLiteral("QCheckBox#themed_check_box::indicator { width: %1px; height: %2px; }")
                                      .arg(ScaleRounded(40, s))
                                      .arg(ScaleRounded(20, s)));
    private_row->addWidget(private_label);
    private_row->addSpacing(ScaleRounded(15, s));
    private_row->addWidget(private_check_);
    private_row->addStretch();
    private_column->addLayout(private_row);
    private_explain_->setObjectName(QStringLiteral("explain"));
    SetCheckinPixelFont(private_explain_, 12);
    private_explain_->setWordWrap(true);
    private_column->addWidget(private_explain_);
    content_column->addWidget(private_box_);
    content_column->addSpacing(ScaleRounded(20, s));
    content_column->addStretch();

    scroll_->setStyleSheet(QStringLiteral("border: none; background:white;"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content);
    spinner_->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleRounded(10, s));
    column->addWidget(title_bar_);
    column->addWidget(scroll_, 1);
    column->addWidget(spinner_, 0, Qt::AlignCenter);

    connect(back_button_, &QPushButton::clicked, this, &TLMessageCheckinCreateOrEditTemplate::onBackToTemplateList);
    connect(back_link_, &TLLabel::clicked, this, &TLMessageCheckinCreateOrEditTemplate::onBackToTemplateList);
    connect(add_option_, &TLLabel::clicked, this, &TLMessageCheckinCreateOrEditTemplate::onAddNewOption);
    connect(save_button_, &QPushButton::clicked, this, &TLMessageCheckinCreateOrEditTemplate::onSaveTemplate);
    connect(start_button_, &QPushButton::clicked, this, &TLMessageCheckinCreateOrEditTemplate::onStartCheckIn);
    connect(subject_edit_, &TLLineEdit::SigTextIsExist, this, &TLMessageCheckinCreateOrEditTemplate::onSubTextIsExist);
    connect(private_check_, &QCheckBox::stateChanged, this,
            &TLMessageCheckinCreateOrEditTemplate::onPrivateBoxStateChanged);
    // These signals come from a shared controller, so an instance can also receive answers to
    // requests it did not send; TakeResult filters them. Queued delivery also means a handler
    // cannot run inside the request call, before the sequence id has been stored.
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackCheckInTpllDetailRes, this,
            &TLMessageCheckinCreateOrEditTemplate::onCheckInTpllDetailRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInTplAddRes, this,
            &TLMessageCheckinCreateOrEditTemplate::onCheckInTplAddRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInTplModifyRes, this,
            &TLMessageCheckinCreateOrEditTemplate::onCheckInTplModifyRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInSendRes, this,
            &TLMessageCheckinCreateOrEditTemplate::onCheckInSendRes, Qt::QueuedConnection);
    // A new template starts as private. The explicit call sets the explanation even if the default
    // state is changed to unchecked, in which case setChecked would emit no stateChanged.
    private_check_->setChecked(true);
    onPrivateBoxStateChanged(private_check_->checkState());
}

TLMessageCheckinCreateOrEditTemplate::~TLMessageCheckinCreateOrEditTemplate() = default;

// Reads the rows from the layout and therefore in screen order, which option_hash_ does not
// provide. Rows taken out of the layout but still waiting for deleteLater are left out.
QList<TLMessageCheckinOptionItem *> TLMessageCheckinCreateOrEditTemplate::OptionRows() const
{
    QList<TLMessageCheckinOptionItem *> rows;
    for (int i = 0; i < option_column_->count(); ++i) {
        if (auto *row = qobject_cast<TLMessageCheckinOptionItem *>(option_column_->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

// Kind 1 is the read-only safety check-in, which cannot gain options. Set the kind before loading
// details or adding rows, since the detail request, the row type and the Add link depend on it.
void TLMessageCheckinCreateOrEditTemplate::SetCheckinType(int kind)
{
    kind_ = kind;
    back_link_->setText(kind == 1 ? tr("Back") : tr("Template List"));
    add_option_->setVisible(kind != 1);
}

// Type 1 creates a template, type 2 edits one and type 3 starts a check-in. Only type 1 fills the
// page itself, with one empty row, so a repeated call adds another. Types 2 and 3 keep the private
// switch hidden until the loaded details show that the user is the creator.
void TLMessageCheckinCreateOrEditTemplate::SetInfoType(int type)
{
    // Stored before the branches, because onSetBtnIsvisibel uses it to choose between Save and
    // Start.
    info_type_ = type;
    if (type == 1) {
        title_label_->setText(tr("Create New Template"));
        onAddNewOption();
        onSetBtnIsvisibel();
        onSetPrivateBoxVisibel(true);
    } else if (type == 2) {
        onSetPrivateBoxVisibel(false);
        title_label_->setText(tr("Edit Template"));
    } else if (type == 3) {
        title_label_->setText(tr("Check In"));
        onSetPrivateBoxVisibel(false);
    }
    save_button_->setVisible(type == 1 || type == 2);
    start_button_->setVisible(type == 3);
    QTimer::singleShot(20, this, &TLMessageCheckinCreateOrEditTemplate::onSetSubjectFocus);
}

void TLMessageCheckinCreateOrEditTemplate::onSetSubjectFocus()
{
    subject_edit_->setFocus();
}

// The signals are connected before the text is set, but the row enters option_hash_ only at the
// end, so onTextIsExist ignores a signal raised while the row is being filled. Callers that add
// rows with text must therefore refresh the buttons afterwards, as onCheckInTpllDetailRes does.
TLMessageCheckinOptionItem *TLMessageCheckinCreateOrEditTemplate::AddOptionRow(bool read_only, const QString &text,
                                                                               qint64 option_id, int order)
{
    auto *row = new TLMessageCheckinOptionItem(this, read_only);
    connect(row, &TLMessageCheckinOptionItem::SigDelete, this, &TLMessageCheckinCreateOrEditTemplate::onDeleteOption);
    connect(row, &TLMessageCheckinOptionItem::SigTextIsExist, this,
            &TLMessageCheckinCreateOrEditTemplate::onTextIsExist);
    row->SetText(text);
    row->SetOptionId(option_id);
    row->SetOrder(order);
    option_column_->addWidget(row);
    option_hash_.insert(row, order);
    UpdateAddLink();
    return row;
}

// Hides the link once 30 rows exist and brings it back when a deletion leaves 29. The limit is
// applied through the link alone; AddOptionRow itself accepts further rows, for example from a
// loaded template.
void TLMessageCheckinCreateOrEditTemplate::UpdateAddLink()
{
    if (kind_ != 1)
        add_option_->setVisible(option_hash_.size() < kMaxOptionRows);
}

// The counter never goes down when a row is deleted, so a new row sorts after the existing ones.
// With rows 1, 2 and 3, deleting row 2 and adding another gives 1, 3 and 4.
void TLMessageCheckinCreateOrEditTemplate::onAddNewOption()
{
    TLMessageCheckinOptionItem *row = AddOptionRow(false, QString(), 0, ++order_counter_);
    // Using the row as the context object drops the call if the row is destroyed within the 10 ms.
    QTimer::singleShot(10, row, &TLMessageCheckinOptionItem::onTimer);
}

// Works only as a slot of a row's signal, because the row is found through sender(). A row that
// has already been removed is no longer in option_hash_, so a second signal from it is ignored.
void TLMessageCheckinCreateOrEditTemplate::onDeleteOption()
{
    auto *row = qobject_cast<TLMessageCheckinOptionItem *>(sender());
    if (!option_hash_.contains(row))
        return;
    option_hash_.remove(row);
    option_column_->removeWidget(row);
    // The row is still emitting the signal that led here, so destroying it at once would leave it
    // running on a deleted object.
    row->deleteLater();
    onSetBtnIsvisibel();
    UpdateAddLink();
}

// The flag describes one row, while the buttons depend on the subject and all the options, so the
// whole state is recomputed.
void TLMessageCheckinCreateOrEditTemplate::onTextIsExist(bool exists)
{
    Q_UNUSED(exists);
    if (option_hash_.contains(qobject_cast<TLMessageCheckinOptionItem *>(sender())))
        onSetBtnIsvisibel();
}

void TLMessageCheckinCreateOrEditTemplate::onSubTextIsExist(bool exists)
{
    Q_UNUSED(exists);
    onSetBtnIsvisibel();
}

void TLMessageCheckinCreateOrEditTemplate::onPrivateBoxStateChanged(int state)
{
    private_explain_->setText(
        state == Qt::Checked
            ? tr("Only allow the template creator to edit or delete this template while other managers can only "
                 "launch it without being able to edit.")
            : tr("Switch on to set this template as a private template, only the template creator will be able to "
                 "edit or delete it."));
}

void TLMessageCheckinCreateOrEditTemplate::onSetPrivateBoxVisibel(bool visible)
{
    private_box_->setVisible(visible);
}

// Enables or disables the button of the current mode; visibility is handled in SetInfoType. A
// subject of spaces counts as empty after trimming, and a single non-empty option is enough.
void TLMessageCheckinCreateOrEditTemplate::onSetBtnIsvisibel()
{
    bool any_option = false;
    for (auto it = option_hash_.cbegin(); it != option_hash_.cend() && !any_option; ++it)
        any_option = !it.key()->Text().isEmpty();
    const bool possible = !subject_edit_->text().trimmed().isEmpty() && any_option;
    if (info_type_ == 1 || info_type_ == 2)
        save_button_->SetEnabled(possible);
    else if (info_type_ == 3)
        start_button_->SetEnabled(possible);
}

// Compares without regard to case, so "Yes" and "yes" are duplicates. Empty rows are skipped,
// because several may stand open at once and they are not sent.
bool TLMessageCheckinCreateOrEditTemplate::HasDuplicateOptions() const
{
    QStringList seen;
    for (auto it = option_hash_.cbegin(); it != option_hash_.cend(); ++it) {
        const QString text = it.key()->Text().toLower();
        if (text.isEmpty())
            continue;
        if (seen.contains(text))
            return true;
        seen.append(text);
    }
    return false;
}

// Returns text and order for each non-empty row. The orders may have gaps: rows 1, 2 and 3 with
// row 2 empty give 1 and 3.
QList<QPair<QString, int>> TLMessageCheckinCreateOrEditTemplate::FilledOptions() const
{
    QList<QPair<QString, int>> options;
    for (auto it = option_hash_.cbegin(); it != option_hash_.cend(); ++it) {
        if (!it.key()->Text().isEmpty())
            options.append(qMakePair(it.key()->Text(), it.key()->Order()));
    }
    // option_hash_ is keyed by row pointers, so its iteration order says nothing about the
    // position on the page; sorting by order restores it.
    std::stable_sort(options.begin(), options.end(),
                     [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.second < b.second; });
    return options;
}

// Hiding the title bar along with the content also removes Back, Save and Start, so the user
// cannot leave or send twice while a request is running.
void TLMessageCheckinCreateOrEditTemplate::SetBusy(bool busy)
{
    spinner_->SetPlaying(busy);
    spinner_->setVisible(busy);
    scroll_->setVisible(!busy);
    title_bar_->setVisible(!busy);
}

// Expects SetBusy(true) to have been called already. An id of 0 means the request was not sent and
// no answer will follow, so the page has to be restored here.
void TLMessageCheckinCreateOrEditTemplate::SendRequest(quint64 seq)
{
    if (seq == 0) {
        SetBusy(false);
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    pending_.append(seq);
}

// creator_id is kept because the answer handler compares it with the current user to decide on the
// private switch. Unlike SendRequest, a request that could not be sent restores the page without
// showing a message.
void TLMessageCheckinCreateOrEditTemplate::GetCheckInTplDetail(qint64 tpl_id, qint64 creator_id)
{
    SetBusy(true);
    creator_id_ = creator_id;
    BllCheckInTplDetailReqStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.tpl_id = tpl_id;
    in.template_type = kind_;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInTplDetailReq(in, &seq);
    if (seq == 0) {
        SetBusy(false);
        return;
    }
    pending_.append(seq);
}

// The checks run before the page turns busy, so a refusal leaves the user's input on screen.
void TLMessageCheckinCreateOrEditTemplate::onSaveTemplate()
{
    if (HasDuplicateOptions()) {
        ShowCheckinNotification(tr("There are duplicated options. Please modify."), this);
        return;
    }
    if (info_type_ != 1 && info_type_ != 2)
        return;
    const QString subject = subject_edit_->text().trimmed();
    if (subject.isEmpty())
        return;
    BllCheckInTplReqStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.check_in_tpl_subject = subject;
    in.sound = 0;
    // When editing, the switch counts only if it is shown, which is the case for the template's
    // creator; otherwise 0 is sent. isVisibleTo also considers the parents up to this page, but
    // not whether the page itself is on screen.
    if (info_type_ == 1)
        in.private_tpl_state = private_check_->isChecked() ? 1 : 0;
    else
        in.private_tpl_state = private_box_->isVisibleTo(this) && private_check_->isChecked() ? 1 : 0;
    if (info_type_ == 2)
        in.check_in_tpl_id = template_.check_in_tpl_id;
    for (const auto &option : FilledOptions()) {
        CheckInTplOptionInfo entry;
        entry.check_in_tpl_option = option.first;
        entry.check_in_tpl_option_order = option.second;
        in.check_in_tpl_option_list.append(entry);
    }
    // Has to come after the private state is read: this hides scroll_, which contains
    // private_box_, so isVisibleTo(this) would then be false and an edited private template would
    // be sent as 0.
    SetBusy(true);
    quint64 seq = 0;
    if (info_type_ == 2)
        BLLController::GetInstance()->BllCheckInTplModifyReq(in, &seq);
    else
        BLLController::GetInstance()->BllCheckInTplAddReq(in, &seq);
    SendRequest(seq);
}

void TLMessageCheckinCreateOrEditTemplate::onStartCheckIn()
{
    if (HasDuplicateOptions()) {
        ShowCheckinNotification(tr("There are duplicated options. Please modify."), this);
        return;
    }
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(
        tr("Check In"), tr("The Check In request will be received by everyone in this group. Send it now?"),
        QMessageBox::Ok | QMessageBox::Cancel, this, kSendButtons);
    // The request is sent from the box's OK signal, not from here; any other choice leaves the
    // page as it is.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageCheckinCreateOrEditTemplate::onStartCheckInReq);
}

// Reads the fields when OK is chosen rather than when Start was clicked. The subject comes from
// subject_edit_ even for kind 1, where that field is hidden but still filled.
void TLMessageCheckinCreateOrEditTemplate::onStartCheckInReq()
{
    const QString subject = subject_edit_->text().trimmed();
    if (subject.isEmpty())
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    BllCheckInSendReqStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    // The id comes from the last loaded template, so the details must have arrived before a
    // check-in is started.
    in.tpl_id = template_.check_in_tpl_id;
    in.check_in_subject = subject;
    for (const auto &option : FilledOptions()) {
        CheckInSendOptionInfo entry;
        entry.check_in_option = option.first;
        entry.check_in_option_order = option.second;
        in.check_in_option_list.append(entry);
    }
    in.sound = 0;
    in.sender_user_id = user.user_id;
    in.sender_alias = group_info_.manager_alias;
    in.sender_name = group_info_.nick_name;
    in.template_type = kind_;
    SetBusy(true);
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInSendReq(in, &seq);
    SendRequest(seq);
}

void TLMessageCheckinCreateOrEditTemplate::onBackToTemplateList()
{
    emit SigBackToTemplateList();
}

// Returns true once for an id this page is waiting for, and ends the busy state. An unknown id
// changes nothing, so another instance's answer cannot bring the page back early.
bool TLMessageCheckinCreateOrEditTemplate::TakeResult(qint64 res_seq_id)
{
    if (!pending_.contains(static_cast<quint64>(res_seq_id)))
        return false;
    pending_.removeAll(static_cast<quint64>(res_seq_id));
    SetBusy(false);
    return true;
}

// The rows are deleted later, but clearing option_hash_ at once makes the slots ignore any signals
// they still send. Resetting the counter is correct only because no rows remain.
void TLMessageCheckinCreateOrEditTemplate::ClearPage()
{
    for (TLMessageCheckinOptionItem *row : OptionRows()) {
        option_column_->removeWidget(row);
        row->deleteLater();
    }
    option_hash_.clear();
    order_counter_ = 0;
    subject_edit_->clear();
    onSetPrivateBoxVisibel(false);
    private_check_->setChecked(false);
}

// TakeResult is evaluated first, so a failed load still ends the busy state; the page then keeps
// its previous contents.
void TLMessageCheckinCreateOrEditTemplate::onCheckInTpllDetailRes(CallbackCheckInTpllDetailResStructOut tag)
{
    if (!TakeResult(tag.res_seq_id) || tag.result != 1)
        return;
    ClearPage();
    template_ = tag.check_in_tpl;
    QList<CheckInTplOptionStruct> options = template_.check_in_tpl_option_list;
    std::stable_sort(options.begin(), options.end(), [](const CheckInTplOptionStruct &a, const CheckInTplOptionStruct &b) {
        return a.check_in_tpl_option_order < b.check_in_tpl_option_order;
    });
    // The loaded rows are numbered 0 to n - 1 below, whatever orders they arrived with: 5, 9 and
    // 20 become 0, 1 and 2. The counter then stands at 3, and the next added row gets 4, after all
    // of them.
    order_counter_ = options.size();
    // The edit field is filled for kind 1 too, although only the view is shown, because validation
    // and sending read the subject from it.
    subject_edit_->setText(template_.check_in_tpl_subject);
    subject_view_->SetShowText(template_.check_in_tpl_subject);
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    // The check against 0 keeps an unset creator id from matching a user id that is also 0.
    const bool creator = creator_id_ != 0 && creator_id_ == user.user_id;
    onSetPrivateBoxVisibel(creator);
    if (creator)
        private_check_->setChecked(template_.private_tpl_state == 1);
    for (int i = 0; i < options.size(); ++i)
        AddOptionRow(kind_ == 1, options.at(i).check_in_tpl_option, options.at(i).check_in_tpl_option_id, i);
    // Needed because signals raised while AddOptionRow fills a row are ignored.
    onSetBtnIsvisibel();
    // Focus, widths and the choice of subject widget are left to a later event-loop turn, after
    // the new rows have been added to the layout.
    QTimer::singleShot(30, this, &TLMessageCheckinCreateOrEditTemplate::onTimerCursorPosition);
}

// Finishes the page after a load. For kind 1 it fits the rows and the subject view to the width
// inside the two 10 px margins, so 500 px at scale 1 gives 480, and returns before any editing
// setup.
void TLMessageCheckinCreateOrEditTemplate::onTimerCursorPosition()
{
    const int width = qMax(0, this->width() - ScaleRounded(20, dpi_scale_));
    if (kind_ == 1) {
        for (TLMessageCheckinOptionItem *row : OptionRows())
            row->setFixedWidth(width);
        subject_edit_->hide();
        subject_view_->setFixedWidth(width);
        subject_view_->show();
        subject_view_->SetShowText(template_.check_in_tpl_subject);
        add_option_->hide();
        return;
    }
    // Moving the cursor to 0 makes a long text show its beginning instead of its end. The subject
    // is focused after this loop so that it keeps the focus.
    for (TLMessageCheckinOptionItem *row : OptionRows()) {
        if (TLLineEdit *edit = row->LineEdit()) {
            edit->setFocus();
            edit->setCursorPosition(0);
        }
    }
    subject_view_->hide();
    subject_edit_->show();
    subject_edit_->setFocus();
    subject_edit_->setCursorPosition(0);
    UpdateAddLink();
}

// Passes the saved template on to the listener. On failure the page is already visible again with
// the user's input, so saving can be retried.
void TLMessageCheckinCreateOrEditTemplate::onCheckInTplAddRes(CallbackCheckInTplAddResStructOut tag)
{
    if (!TakeResult(tag.res_seq_id))
        return;
    if (tag.result == 1)
        emit SigAddToTemplate(tag.check_in_tpl);
    else
        ShowCheckinNotification(tr("Failed to save this template. Please try again."), this);
}

// Success returns to the template list without passing the changed template along.
void TLMessageCheckinCreateOrEditTemplate::onCheckInTplModifyRes(CallbackCheckInTplModifyResStructOut tag)
{
    if (!TakeResult(tag.res_seq_id))
        return;
    if (tag.result == 1)
        emit SigBackToTemplateList();
    else
        ShowCheckinNotification(tr("Failed to save this template. Please try again."), this);
}

// A check-in that is already running is recognised by the description text, compared exactly and
// with case, and gets its own message; other failures share the general one.
void TLMessageCheckinCreateOrEditTemplate::onCheckInSendRes(CallbackCheckInSendResStructOut tag)
{
    if (!TakeResult(tag.res_seq_id))
        return;
    if (tag.result == 1)
        emit SigAddCheckInStart(tag);
    else if (tag.result_desc == QLatin1String(kOngoingDesc))
        ShowCheckinNotification(tr("The Check In is already in progress, cannot start another one."), this);
    else
        ShowCheckinNotification(tr("Failed to start this Check In. Please try again."), this);
}

// Only kind 1 uses fixed widths, so only it has to follow a resize; the calculation matches
// onTimerCursorPosition. The subject is set again after the width change so that the view can lay
// it out for the new width.
void TLMessageCheckinCreateOrEditTemplate::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    if (kind_ != 1)
        return;
    const int width = qMax(0, event->size().width() - ScaleRounded(20, dpi_scale_));
    for (TLMessageCheckinOptionItem *row : OptionRows())
        row->setFixedWidth(width);
    subject_view_->setFixedWidth(width);
    subject_view_->SetShowText(template_.check_in_tpl_subject);
}
