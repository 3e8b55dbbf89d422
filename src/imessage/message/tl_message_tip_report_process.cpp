/*
 * Shows a report's process history as a scrolling list, with a pane for loading and failure in its
 * place until there are records. A new list is queued and a timer turns it into rows one at a
 * time, each sorted in by time. SetProcessList does not remove earlier rows, so a reload needs
 * ClearProcessList before it. Retry goes back to the loading state and asks the owner for the data
 * through a signal.
 */
#include "tl_message_tip_report_process.h"

#include "tl_basic_moive.h"
#include "tl_label.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_text_highly_adaptive.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString Paragraph(const QString &text, const char *colour, double pixels)
{
    return QStringLiteral("<p><font style=\"color: %1; font-size: %2px; font-family: \"Microsoft YaHei\";\">%3</font></p>")
        .arg(QLatin1String(colour), QString::number(pixels, 'g', 6), text);
}

} // namespace

// Name, comment, action and forward each appear only when filled in, while the time is always
// shown. The user's texts are escaped, since a "<" in a comment would otherwise start a tag.
QString TipProcessItemHtml(const TipProcessRecord &r, double scale)
{
    QString html;
    if (!r.member_name.trimmed().isEmpty())
        html += QStringLiteral("<p>") + r.member_name.toHtmlEscaped() + QStringLiteral("</p>");
    if (!r.comment.isEmpty())
        html += Paragraph(QObject::tr("Comment: %1").arg(r.comment.toHtmlEscaped()), "rgb(102, 107, 113)", 14 * scale);
    if (!r.action.isEmpty())
        html += Paragraph(QObject::tr("Action: %1").arg(r.action.toHtmlEscaped()), "rgb(102, 107, 113)", 14 * scale);
    if (!r.forward_group_name.isEmpty()) {
        // A non-zero forward_from means the report came from the named group; 0 means it was sent
        // there.
        const QString text = r.forward_from != 0 ? QStringLiteral("Forward from: %1") : QObject::tr("Forward to: %1");
        html += Paragraph(text.arg(r.forward_group_name.toHtmlEscaped()), "rgb(102, 107, 113)", 14 * scale);
    }
    // The time is in milliseconds since the epoch and is shown in the local time zone.
    html += Paragraph(QDateTime::fromMSecsSinceEpoch(r.time).toString(QObject::tr("MM/dd/yyyy hh:mm:ss")).toHtmlEscaped(),
                      "rgb(113, 121, 128)", 10 * scale);
    return html;
}

TLMessageTipReportProcessItem::TLMessageTipReportProcessItem(const TipProcessRecord &r, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , text(new TLTextHighlyAdaptive(this))
    , record(r)
{
    text->SetFixedWidthScaled(480, false);
    text->SetFontPixelSizeScaled(15);
    text->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(50, 56, 62);"));
    text->setHtml(TipProcessItemHtml(r, dpi_scale_));
    text->ontextAreaChanged();
    auto *separator = new QWidget(this);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedHeight(ScaleTruncated(1, dpi_scale_));
    separator->setStyleSheet(QStringLiteral("background: rgb(218, 218, 218);"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(ScaleTruncated(5, dpi_scale_));
    layout->setContentsMargins(ScaleTruncated(10, dpi_scale_), 0, ScaleTruncated(10, dpi_scale_), 0);
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));
    layout->addWidget(text);
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));
    layout->addWidget(separator);
}

TLMessageTipReportProcessItem::~TLMessageTipReportProcessItem() = default;

TLMessageTipReportProcess::TLMessageTipReportProcess(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , failure_label(new TLLabel(this))
    , scroll_area(new BasicDpiAwareWidget<QScrollArea>(this))
    , loading_pane(new QWidget(this))
    , row_layout_(new QVBoxLayout())
    , timer_(new QTimer(this))
    , spinner_(new TLBasicMoive(this))
{
    qRegisterMetaType<TipProcessRecord>("TipProcessRecord");
    failure_label->setCursor(Qt::ArrowCursor);
    QFont font;
    font.setPixelSize(ScaleTruncated(15, dpi_scale_));
    failure_label->setFont(font);
    failure_label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    failure_label->setAlignment(Qt::AlignCenter);
    failure_label->setText(tr("Loading failed. Click ")
                           + tr("<a href=\"Reload\" style=\"color:rgb(5, 153, 233);\">Reload</a> to refresh."));
    failure_label->hide();
    connect(failure_label, &TLLabel::clicked, this, &TLMessageTipReportProcess::onRetryLoading);

    auto *pane = new QVBoxLayout(loading_pane);
    pane->setSpacing(0);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addStretch();
    auto *spin = new QHBoxLayout();
    spin->setSpacing(0);
    spin->addStretch();
    spin->addWidget(spinner_);
    spin->addStretch();
    pane->addLayout(spin);
    pane->addWidget(failure_label);
    pane->addStretch();
    // The view starts out loading: the spinner runs from the start, and the list and the failure
    // text stay hidden until SetProcessList decides between them.
    spinner_->SetPlaying(true);

    auto *content = new QWidget();
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    row_layout_->setSpacing(0);
    row_layout_->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(row_layout_);
    // The stretch takes up the spare height, so a few rows stay at the top instead of spreading
    // out.
    contentLayout->addStretch(2);
    scroll_area->setContentsMargins(0, 0, 0, 0);
    scroll_area->setWidgetResizable(true);
    scroll_area->setStyleSheet(QStringLiteral("background:white;border: none;"));
    scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content was created without a parent; the scroll area takes ownership of it here.
    scroll_area->setWidget(content);
    scroll_area->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_area);
    layout->addWidget(loading_pane);
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &TLMessageTipReportProcess::onTimerout);
}

TLMessageTipReportProcess::~TLMessageTipReportProcess() = default;

void TLMessageTipReportProcess::ClearProcessList()
{
    // The timer stops before the queue is emptied, and added_ goes back to 0 so that the next list
    // is read from its first record.
    timer_->stop();
    pending_.clear();
    added_ = 0;
    for (TLMessageTipReportProcessItem *row : qAsConst(rows)) {
        row_layout_->removeWidget(row);
        row->deleteLater();
    }
    rows.clear();
}

void TLMessageTipReportProcess::SetProcessList(QList<TipProcessRecord> records)
{
    spinner_->SetPlaying(false);
    spinner_->hide();
    // An empty list counts as a failed load: the pane stays up with the reload text and without
    // the spinner.
    loading_pane->setVisible(records.isEmpty());
    scroll_area->setVisible(!records.isEmpty());
    failure_label->setVisible(records.isEmpty());
    pending_ = records;
    timer_->start();
}

// Three records take four ticks of 10 ms: the first three add a row each, and the fourth clears
// the queue and stops the timer. An empty list ends on the first tick.
void TLMessageTipReportProcess::onTimerout()
{
    if (added_ < pending_.size()) {
        AddProcessItem(pending_.at(added_++));
        return;
    }
    pending_.clear();
    added_ = 0;
    timer_->stop();
}

// A box layout shows widgets in the order they were added, so all rows are taken out, sorted and
// put back. Times 100, 300 and 200 end up as 300, 200, 100.
void TLMessageTipReportProcess::AddProcessItem(const TipProcessRecord &record)
{
    auto *row = new TLMessageTipReportProcessItem(record, this);
    row_layout_->addWidget(row);
    rows.append(row);
    for (TLMessageTipReportProcessItem *r : qAsConst(rows))
        row_layout_->removeWidget(r);
    // The stable sort keeps records with equal times in the order they arrived.
    std::stable_sort(rows.begin(), rows.end(), [](TLMessageTipReportProcessItem *a, TLMessageTipReportProcessItem *b) {
        return a->record.time > b->record.time;
    });
    for (TLMessageTipReportProcessItem *r : qAsConst(rows))
        row_layout_->addWidget(r);
}

void TLMessageTipReportProcess::onRetryLoading()
{
    // Offline, the failure text stays in place behind the message, so the user can try again
    // later.
    if (!IsClientOnline()) {
        onShowNetworkError();
        return;
    }
    scroll_area->hide();
    spinner_->show();
    failure_label->hide();
    loading_pane->show();
    spinner_->SetPlaying(true);
    // The signal comes last: if a listener answers at once through SetProcessList, the loading
    // state set above must not overwrite its result.
    emit SigRetryLoading();
}

void TLMessageTipReportProcess::onShowNetworkError()
{
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}
