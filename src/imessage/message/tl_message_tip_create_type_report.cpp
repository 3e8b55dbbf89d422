/*
 * Shows the form of one report type, sends the filled form and deals with the result.
 * onAddReportPreview puts in an empty form, onReadReportFile asks for the template, and
 * onShowPrivewReport builds the real form once the file is there, at once or after a download
 * signal. onReportSend collects the answers, records the request id in sends_ and sent_, and
 * disables the page until the result or the guard timer ends the wait. A success that comes after
 * the guard still counts. form_lock_ covers the replacing of form, and the page is left through
 * SigBackCreateFrame.
 */
#include "tl_message_tip_create_type_report.h"

#include "bridge/tl_bllcontroller.h"
#include "map_position/tl_get_location_info.h"
#include "tl_basic_button.h"
#include "tl_basic_linear_gradient_label.h"
#include "tl_basic_moive.h"
#include "tl_basic_overlay_layout.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_online_state.h"
#include "tl_text_highly_adaptive.h"
#include "tl_tip_report_answers.h"

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A send whose result never comes leaves the sending state after this long.
constexpr int kSendGuardMs = 130000;

QFont PixelFont(int pixels, double scale)
{
    QFont font;
    font.setPixelSize(ScaleTruncated(pixels, scale));
    return font;
}

} // namespace

TLMessageTipCreateTypeReport::TLMessageTipCreateTypeReport(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , back_button_(new BasicButton(4, 0))
    , back_label_(new TLLabel())
    , send_button_(new BasicButton(tr("Send"), 0, 0))
    , stack_(new QStackedWidget(this))
    , loading_area_(new QWidget(this))
    , spinner_(new TLBasicMoive())
    , refused_label_(new QLabel(tr("Sorry, this report's form cannot be shown.")))
    , sending_movie_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , sending_label_(new QLabel(tr("Sending...")))
    , sending_movie_label_(new QLabel())
    , title_(new BasicLinearGradientLabel())
    , send_guard_(new QTimer(this))
{
    auto *header = new BasicDpiAwareWidget<QWidget>(this);
    header->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    header_layout_ = new BasicOverlayLayout(header);

    back_button_->setFixedSize(ScaleRounded(25, dpi_scale_), ScaleRounded(12, dpi_scale_));
    back_button_->setIcon(QIcon(QPixmap(QStringLiteral(":/message/back_to_report_list.png"))
                                    .scaledToHeight(ScaleRounded(12, dpi_scale_) * 2, Qt::SmoothTransformation)));
    back_button_->setIconSize(QSize(ScaleRounded(12, dpi_scale_), ScaleRounded(12, dpi_scale_)));
    back_button_->setStyleSheet(QStringLiteral("border: none;"));
    back_button_->setCursor(Qt::PointingHandCursor);
    back_label_->setText(tr("Back"));
    back_label_->setFixedWidth(ScaleTruncated(40, dpi_scale_));
    back_label_->setFont(PixelFont(14, dpi_scale_));
    back_label_->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    back_label_->setCursor(Qt::PointingHandCursor);
    title_->setFixedWidth(ScaleTruncated(350, dpi_scale_));
    title_->setFont(PixelFont(14, dpi_scale_));
    title_->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240); color: rgb(50, 56, 62);"));
    sending_movie_->setScaledSize(QSize(ScaleRounded(25, dpi_scale_), ScaleRounded(25, dpi_scale_)));
    sending_movie_label_->setFixedSize(ScaleRounded(25, dpi_scale_), ScaleRounded(25, dpi_scale_));
    sending_movie_label_->setMovie(sending_movie_);
    sending_movie_label_->hide();
    sending_label_->setFixedSize(ScaleRounded(70, dpi_scale_), ScaleRounded(35, dpi_scale_));
    sending_label_->setFont(PixelFont(14, dpi_scale_));
    sending_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sending_label_->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    sending_label_->hide();

    header_layout_->addWidget(back_button_);
    header_layout_->setAlignment(back_button_, Qt::AlignLeft | Qt::AlignVCenter);
    header_layout_->addWidget(back_label_);
    header_layout_->setAlignment(back_label_, Qt::AlignLeft | Qt::AlignVCenter);
    header_layout_->SetWidgetOffset(back_label_, 25);
    header_layout_->addWidget(title_);
    header_layout_->setAlignment(title_, Qt::AlignCenter);
    header_layout_->addWidget(sending_movie_label_);
    header_layout_->setAlignment(sending_movie_label_, Qt::AlignRight | Qt::AlignVCenter);
    // The 70 is the width of the Sending label and the 15 is that label's offset of 10 plus a gap
    // of 5, which puts the movie just left of the label.
    header_layout_->SetWidgetOffset(sending_movie_label_, -(15 + 70));
    header_layout_->addWidget(sending_label_);
    header_layout_->setAlignment(sending_label_, Qt::AlignRight | Qt::AlignVCenter);
    header_layout_->SetWidgetOffset(sending_label_, -10);
    // Takes the same place as the Sending label; onNewUIMessageSendingBox and
    // onDeleteUIMessageSendingBox swap the two.
    header_layout_->addWidget(send_button_);
    header_layout_->setAlignment(send_button_, Qt::AlignRight | Qt::AlignVCenter);
    header_layout_->SetWidgetOffset(send_button_, -10);

    refused_label_->setTextFormat(Qt::PlainText);
    refused_label_->setFont(PixelFont(15, dpi_scale_));
    refused_label_->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    refused_label_->hide();

    stack_->hide();
    auto *loading = new QHBoxLayout(loading_area_);
    loading->setSpacing(0);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->addStretch();
    loading->addWidget(spinner_);
    loading->addWidget(refused_label_);
    loading->addStretch();

    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(header);
    page->addWidget(loading_area_);
    page->addWidget(stack_);

    send_guard_->setSingleShot(true);
    send_guard_->setInterval(kSendGuardMs);
    connect(send_guard_, &QTimer::timeout, this, &TLMessageTipCreateTypeReport::onSendGuardFired);

    BLLController *bll = BLLController::GetInstance();
    connect(back_button_, &QPushButton::clicked, this, &TLMessageTipCreateTypeReport::onSigBackToReportList);
    connect(back_label_, &TLLabel::clicked, this, &TLMessageTipCreateTypeReport::onSigBackToReportList);
    // BLLController is a shared instance, so these signals may also carry answers meant for
    // others; each slot first checks that the answer is its own.
    connect(bll, &BLLController::SigCallbackDownloadTipTempFileStatus, this,
            &TLMessageTipCreateTypeReport::onSigCallbackDownloadTipTempFileStatus);
    connect(bll, &BLLController::SigCallbackTipReportRes, this, &TLMessageTipCreateTypeReport::onSigCallbackTipReportRes);
    connect(send_button_, &QPushButton::clicked, this, &TLMessageTipCreateTypeReport::onReportSend);
    connect(title_, &BasicLinearGradientLabel::SigTextOutOfBoundary, this,
            &TLMessageTipCreateTypeReport::onReportTitleOutOfBoundary);
}

TLMessageTipCreateTypeReport::~TLMessageTipCreateTypeReport() = default;

// Setting the interval of a running QTimer restarts the wait with the new length.
void TLMessageTipCreateTypeReport::SetSendGuardInterval(int ms)
{
    send_guard_->setInterval(ms);
}

void TLMessageTipCreateTypeReport::SetTitle(const QString &title)
{
    // An earlier long title may have left the alignment at the left. It is reset before SetText,
    // so that a SigTextOutOfBoundary raised for the new text has the last word.
    title_->setAlignment(Qt::AlignCenter);
    title_->SetText(title);
}

void TLMessageTipCreateTypeReport::onReportTitleOutOfBoundary()
{
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The empty form marks the page as open: onShowPrivewReport builds nothing while form is null. A
// form already there is kept.
void TLMessageTipCreateTypeReport::onAddReportPreview()
{
    TL_LOG_INFO << "onAddReportPreview";
    QMutexLocker lock(&form_lock_);
    if (!form) {
        form = new TLMessageReportPreview(1, this);
        stack_->addWidget(form);
    }
}

// Used before a template is read and again when a form is dropped on leaving, so the page is ready
// for the next report. The refusal text sits in the same area as the spinner and has to be hidden
// here.
void TLMessageTipCreateTypeReport::ShowLoading()
{
    // Send comes with a whole form.
    send_button_->hide();
    stack_->hide();
    refused_label_->hide();
    spinner_->show();
    loading_area_->show();
    spinner_->SetPlaying(true);
}

// The caller must hold form_lock_ and have checked that form is not null. removeWidget only takes
// the widget out of the stack, and deleteLater lets signals still being handled by the form finish
// first.
void TLMessageTipCreateTypeReport::DropForm()
{
    stack_->removeWidget(form);
    form->deleteLater();
    form = nullptr;
}

void TLMessageTipCreateTypeReport::onReadReportFile()
{
    if (report_type.check_in_report_id != 0) {
        ShowModalMessageBox(tr("Notification"),
                            tr("Your Check In report has been successfully submitted. Please complete the following form."),
                            QMessageBox::Ok, this);
    }
    // Has to come before the path is asked for: with the file at hand, onShowPrivewReport runs
    // within this call and takes the spinner away again.
    ShowLoading();
    BllGetTipTemplatePreviewFilePathStructIn in;
    in.vip_id = report_type.vip_id;
    in.report_file_name = report_type.report_file_name;
    in.timestamp = report_type.timestamp;
    in.url = report_type.url;
    BllGetTipTemplatePreviewFilePathStructOut out;
    BLLController::GetInstance()->BllGetTipTemplatePreviewFilePath(in, &out);
    TL_LOG_INFO << "onReadReportFile: " << out.file_status;
    // Status 0 means that file_path can be read now. Otherwise the form waits for
    // onSigCallbackDownloadTipTempFileStatus.
    if (out.file_status == 0)
        onShowPrivewReport(out.file_path);
}

// Drops the record of each send that sends_ no longer knows, so sent_ does not grow with sends
// whose answers would be ignored. erase returns the next entry, which is why the loop steps
// forward only when it keeps one.
void TLMessageTipCreateTypeReport::ForgetUnknownSends()
{
    for (auto it = sent_.begin(); it != sent_.end();) {
        if (sends_.Knows(it.key()))
            ++it;
        else
            it = sent_.erase(it);
    }
}

void TLMessageTipCreateTypeReport::onSigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut tag)
{
    // Both the file name and the vip_id must match, or a template asked for before the user moved
    // to another report would be shown in its place.
    if (tag.report_file_name != report_type.report_file_name || tag.vip_id != report_type.vip_id)
        return;
    TL_LOG_INFO << "onSigCallbackDownloadTipTempFileStatus: " << tag.status;
    if (tag.status == 0)
        onShowPrivewReport(tag.file_path);
}

void TLMessageTipCreateTypeReport::onShowPrivewReport(QString file_name)
{
    loading_area_->hide();
    spinner_->SetPlaying(false);
    stack_->show();
    QMutexLocker lock(&form_lock_);
    // No form: the user has left the page, or an earlier template was refused, and nothing is to
    // be built.
    if (!form)
        return;
    // A new form for each template, so that no fields or answers of the one before remain.
    DropForm();
    form = new TLMessageReportPreview(1, this);
    // Set before ReadReportFile, which may have built the whole form by the time it returns.
    form->media_width = 540;
    form->group_id = static_cast<qint64>(group.group_id);
    stack_->addWidget(form);
    if (form->ReadReportFile(file_name)) {
        // A long form is sent only whole: Send comes once every field is built.
        send_button_->setVisible(form->IsBuilt());
        connect(form, &TLMessageReportPreview::SigBuilt, send_button_, &QWidget::show);
        return;
    }
    // A template that does not read leaves nothing to fill or send; the
    // page says so where the spinner was.
    TL_LOG_WARN << "onShowPrivewReport: the template does not read";
    // With form null again, onReportSend has nothing to send, and onAddReportPreview must run
    // before another template can be shown.
    DropForm();
    stack_->hide();
    spinner_->hide();
    refused_label_->show();
    loading_area_->show();
    send_button_->hide();
}

void TLMessageTipCreateTypeReport::onSigBackToReportList()
{
    TL_LOG_INFO << "onSigBackToReportList";
    UI_MessageBoxModal *box = ShowModalMessageBoxRaised(tr("Notification"), tr("Are you sure you want to quit without saving?"),
                                                        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageTipCreateTypeReport::onChooseOk);
}

void TLMessageTipCreateTypeReport::onChooseOk()
{
    {
        QMutexLocker lock(&form_lock_);
        if (form) {
            // Asking IsCreated first avoids calling GetInstance when no location window is there
            // to close.
            if (TLGetLocationInfo::IsCreated())
                TLGetLocationInfo::GetInstance()->close();
            DropForm();
            ShowLoading();
        }
    }
    // Emitted after the lock is released, so that a receiver may call back into methods that take
    // form_lock_, such as onAddReportPreview.
    emit SigBackCreateFrame();
}

void TLMessageTipCreateTypeReport::onNewUIMessageSendingBox()
{
    // Disables the form along with the header, so the user can neither change the answers nor
    // start a second send while one is awaited.
    setEnabled(false);
    send_button_->hide();
    back_label_->hide();
    back_button_->hide();
    sending_label_->show();
    sending_movie_label_->show();
    sending_movie_->start();
}

void TLMessageTipCreateTypeReport::onDeleteUIMessageSendingBox()
{
    setEnabled(true);
    // Send returns only with a whole form; with no form, or while fields are still being built, it
    // stays hidden.
    send_button_->setVisible(form && form->IsBuilt());
    back_label_->show();
    back_button_->show();
    sending_label_->hide();
    sending_movie_label_->hide();
    sending_movie_->stop();
}

void TLMessageTipCreateTypeReport::onReportSend()
{
    if (!IsClientOnline()) {
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
        return;
    }
    BLLController *bll = BLLController::GetInstance();
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    TL_LOG_INFO << "onReportSend";
    BllTipReportStructIn request;
    request.group_id = static_cast<qint64>(group.group_id);
    request.sender_type = group.role_type;
    request.sender_name = user.user_name;
    request.tip_type = report_type.type_name;
    request.check_in_id = report_type.check_in_id;
    request.check_in_report_id = report_type.check_in_report_id;
    request.check_in_option_id = report_type.check_in_option_id;
    request.anonymous_report = 7;

    // Held while the answers are read from the form, and released before the request goes out.
    QMutexLocker lock(&form_lock_);
    if (!form || !form->IsBuilt())
        return;
    TLTipReportAnswers answers(form, &request);
    answers.Collect();
    const bool hasTitle = form->title != nullptr;
    if (hasTitle && answers.TitleMissing()) {
        form->scroll_area->verticalScrollBar()->setValue(0);
        return;
    }
    QJsonObject msg;
    msg.insert(QStringLiteral("Title"), answers.TitleText());
    msg.insert(QStringLiteral("Sender"), group.nick_name);
    // A title of "Broken window" from "nick" gives {"Sender":"nick","Title":"Broken window"}, as
    // QJsonObject orders its keys.
    request.msg = QString::fromUtf8(QJsonDocument(msg).toJson(QJsonDocument::Compact));
    request.seq_number = answers.Count();
    // The result texts are copied because the form may be gone by the time the answer comes; the
    // form pointer is kept to tell later which form was sent.
    Sent sent;
    sent.form = form;
    sent.result_name = form->result_name;
    sent.result_text = form->result_text;
    lock.unlock();

    quint64 id = 0;
    bll->BllTipReport(request, &id);
    // An id of 0 means that no request was started: nothing is recorded and the form stays open
    // for another try.
    if (id != 0) {
        // Await comes before ForgetUnknownSends, which would otherwise remove the entry just
        // inserted.
        sent_.insert(id, sent);
        sends_.Await(id);
        ForgetUnknownSends();
        onNewUIMessageSendingBox();
        send_guard_->start();
        TL_LOG_INFO << "onReportSend: exit";
        return;
    }
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}

void TLMessageTipCreateTypeReport::ShowSendFailure()
{
    ShowModalMessageBox(tr("Notification"), tr("Sorry, failed to send the report."), QMessageBox::Ok, this);
}

// The form and its answers stay, so the user can send again. A result that still comes for this id
// is told apart as late in onSigCallbackTipReportRes.
void TLMessageTipCreateTypeReport::onSendGuardFired()
{
    TL_LOG_WARN << "onReportSend: no result in time";
    sends_.WaitRanOut();
    ForgetUnknownSends();
    EndSending();
    ShowSendFailure();
}

// Stopping the guard matters when the answer came in time: left running, it would later report a
// failure for a send that is settled.
void TLMessageTipCreateTypeReport::EndSending()
{
    send_guard_->stop();
    onDeleteUIMessageSendingBox();
}

void TLMessageTipCreateTypeReport::onSigCallbackTipReportRes(CallbackNoticeSendResStructOut res)
{
    const quint64 id = static_cast<quint64>(res.res_seq_id);
    const TLAwaitedRequests::Answer answer = sends_.Take(id);
    if (answer == TLAwaitedRequests::Answer::Unknown)
        return;
    const Sent sent = sent_.take(id);
    if (answer == TLAwaitedRequests::Answer::Awaited) {
        TL_LOG_INFO << "onSigCallbackTipReportRes: " << res.result;
        EndSending();
        if (res.result != 1) {
            ShowSendFailure();
            return;
        }
        TakeFiled(sent, false);
        return;
    }
    TL_LOG_INFO << "onSigCallbackTipReportRes: late " << res.result;
    // A late failure tells nothing the guard has not said.
    if (res.result != 1)
        return;
    // The same answers sent again after the guard are filed already: that
    // send is no longer awaited, and its answer says nothing.
    const quint64 again = sends_.AwaitedRequest();
    // Say send 41 ran out, the same form went again as 42, and now 41 reports success. 42 is taken
    // off both records and the guard is stopped, so the page stops waiting and the user is told
    // once that the report went.
    if (again != 0 && sent.form && sent_.value(again).form == sent.form) {
        sends_.Take(again);
        sent_.remove(again);
        EndSending();
    }
    TakeFiled(sent, true);
}

void TLMessageTipCreateTypeReport::TakeFiled(const Sent &sent, bool late)
{
    // An answer in time always leaves the page, which was disabled while it waited for that send.
    bool leaving = !late;
    {
        QMutexLocker lock(&form_lock_);
        // A late answer closes only the form it was sent from.
        if (late)
            leaving = form && form == sent.form;
        if (leaving) {
            if (form)
                DropForm();
            ShowLoading();
        }
    }
    if (leaving)
        emit SigBackCreateFrame();
    // Texts of blanks only count as none. An answer in time then needs no message, as leaving the
    // page shows that the report went.
    if (sent.result_name.trimmed().isEmpty() && sent.result_text.trimmed().isEmpty()) {
        // Told that it failed, the user now hears that it went.
        if (late)
            ShowModalMessageBox(tr("Notification"), tr("The report has been submitted."), QMessageBox::Ok, this);
        return;
    }
    // A name "Thanks" and a text "We will call" become two paragraphs with an empty line between;
    // with only one of them set, that one stands alone.
    QString message = sent.result_name;
    if (!sent.result_text.isEmpty())
        message = message.isEmpty() ? sent.result_text : message + QStringLiteral("\n\n") + sent.result_text;
    auto *prompt = new TLMessageTipCreateTypeReportPrompt(this);
    prompt->SetInfoMessage(message);
    prompt->showNormal();
}

TLMessageTipCreateTypeReportPrompt::TLMessageTipCreateTypeReportPrompt(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , text_(new TLTextHighlyAdaptive())
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
    SetModality(Qt::WindowModal);
    SetFrameFixedWidth(320);
    SetTitle(tr("Notification"));

    const double scale = GetDpiScaleFactor();
    text_->setFont(PixelFont(14, scale));
    text_->setFixedWidth(ScaleTruncated(280, scale));
    text_->setStyleSheet(QStringLiteral("border: none;background-color:transparent;color: rgb(84, 84, 84);"));
    auto *inner = new QWidget();
    inner->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *innerLayout = new QVBoxLayout(inner);
    // The window's height leaves the scroll area the text's own height and
    // no more: margins around the text would make a text that fits scroll.
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->addWidget(text_, 0, Qt::AlignHCenter);
    innerLayout->addStretch();
    auto *scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(inner);

    auto *ok = new BasicButton(tr("OK"), 0, 1);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, ScaleTruncated(15, scale));
    content->addWidget(scroll);
    content->addSpacing(ScaleTruncated(5, scale));
    content->addLayout(buttons);
    content->setAlignment(buttons, Qt::AlignBottom);

    connect(this, &BasicWidget::CloseWnd, this, &TLMessageTipCreateTypeReportPrompt::onCloseUi);
    connect(ok, &QPushButton::clicked, this, &TLMessageTipCreateTypeReportPrompt::onCloseUi);
}

TLMessageTipCreateTypeReportPrompt::~TLMessageTipCreateTypeReportPrompt() = default;

void TLMessageTipCreateTypeReportPrompt::SetInfoMessage(QString message)
{
    TL_LOG_INFO << "SetInfoMessage: " << message;
    message.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text_->SetShowText(message);
    text_->setAlignment(Qt::AlignHCenter);
    // The view grows to its text at its own width.
    text_->document()->setTextWidth(text_->width());
    text_->ontextAreaChanged();
    // Back to unscaled units, which the frame height is given in.
    const int h = static_cast<int>(text_->height() / GetDpiScaleFactor());
    // The 90 is added for the rest of the window. A text 100 high gives a window of 190; at 230
    // the sum reaches 320, and a longer text keeps that height and scrolls.
    SetFrameFixedHeight(h <= 230 ? h + 90 : 320);
}

void TLMessageTipCreateTypeReportPrompt::onCloseUi()
{
    close();
    deleteLater();
}
