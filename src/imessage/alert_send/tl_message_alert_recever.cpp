/*
 * Fills a window with two collapsible sections of alert receivers, each a check box, a counted
 * title and a row list. LoadAlertRecever() empties both sections and sends a request; the sequence
 * id it gets back goes into m_pendingIds, and onReplyRes() uses that id to pick its own answers
 * out of the replies on the shared net object. A decoded result either fills the sections or puts
 * the loading panel into its failed state, whose retry signal runs the load again for the stored
 * group. The list panel and the loading panel take turns: while one is shown the other is hidden.
 */
#include "tl_message_alert_recever.h"

#include "records/tl_alert_encoders.h"
#include "tl_basic_button.h"
#include "tl_data_loading.h"
#include "tl_message_alert_net.h"
#include "tl_message_alert_recever_item.h"
#include "tl_task_report_view_frame.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// These values travel as the plain int argument of addAlertReceverItem(), which drops anything
// other than 1 or 2.
enum ReceiverSection
{
    FixedSection = 1,
    GeoFencingSection = 2,
};

} // namespace

// The two list layouts start without a parent and pass to the scroll content's layout through
// addLayout(). Building the window requests nothing, so it has no receivers until
// LoadAlertRecever() is called.
TLMessageAlertRecever::TLMessageAlertRecever(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_fixedList(new QVBoxLayout())
    , m_geofList(new QVBoxLayout())
    , m_fixedToggle(new BasicDpiAwareWidget<QCheckBox>())
    , m_fixedTitle(new BasicDpiAwareWidget<QLabel>())
    , m_geofToggle(new BasicDpiAwareWidget<QCheckBox>())
    , m_geofTitle(new BasicDpiAwareWidget<QLabel>())
    , m_listPanel(new QWidget())
    , m_loading(new TLDataLoading(0, 0, 30, 30, nullptr, true))
{
    const double scale = GetDpiScale();
    const auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Alert Receivers"));
    SetFrameFixedSize(437, 498);

    auto *content = new QWidget();
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *scroll = new BasicDpiAwareWidget<QScrollArea>();
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QVBoxLayout *list : {m_fixedList, m_geofList}) {
        list->setSpacing(0);
        list->setContentsMargins(scaled(24), 0, scaled(5), 0);
    }
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(sectionHeader(m_fixedToggle, m_fixedTitle));
    contentLayout->addLayout(m_fixedList);
    contentLayout->addLayout(sectionHeader(m_geofToggle, m_geofTitle));
    contentLayout->addLayout(m_geofList);
    // The trailing stretch takes up spare height, so a short list stays at the top instead of
    // spreading its rows over the window.
    contentLayout->addStretch();
    scroll->setWidget(content);

    auto *frame = new TLTaskReportViewFrame();
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(scaled(8), scaled(5), scaled(2), scaled(8));
    frameLayout->addWidget(scroll);

    auto *ok = new BasicButton(tr("OK"), 0, 4);
    auto *panelLayout = new QVBoxLayout(m_listPanel);
    panelLayout->setSpacing(scaled(10));
    panelLayout->setContentsMargins(0, 0, 0, scaled(10));
    panelLayout->addWidget(frame);
    panelLayout->addWidget(ok, 0, Qt::AlignHCenter | Qt::AlignBottom);

    m_loading->setContentsMargins(0, 0, 0, 0);
    m_loading->hide();
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listPanel);
    layout->addWidget(m_loading);

    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageAlertRecever::onRetryLoading);
    // The net object is a shared instance, so this slot also hears replies to requests made
    // elsewhere; onReplyRes() sorts them out by id.
    connect(TLMessageAlertNet::GetInstance(), &TLMessageAlertNet::SigReplyRes, this, &TLMessageAlertRecever::onReplyRes);
    // Both toggles are wired to clicked, not toggled. The setChecked() calls in
    // clearAlertReceverItem() therefore reset the boxes without running the slots.
    connect(m_fixedToggle, &QCheckBox::clicked, this, &TLMessageAlertRecever::onFixReceverChecked);
    connect(m_geofToggle, &QCheckBox::clicked, this, &TLMessageAlertRecever::onGeofReceverChecked);
    // Both the frame's close signal and the OK button end in QWidget::close(), so closeEvent() is
    // the one place where the window disposes of itself.
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

TLMessageAlertRecever::~TLMessageAlertRecever() = default;

// Returns a layout without a parent; the caller has to add it to another layout, which then adopts
// the toggle and the title as well. Calls named SetScaled... get unscaled sizes here, while plain
// Qt setters and style sheets get values already passed through ScaleTruncated().
QLayout *TLMessageAlertRecever::sectionHeader(BasicDpiAwareWidget<QCheckBox> *toggle, BasicDpiAwareWidget<QLabel> *title)
{
    const double scale = GetDpiScale();
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setObjectName(QStringLiteral("report_list_btn"));
    toggle->SetScaledFixedSize(19, 19);
    toggle->setStyleSheet(QStringLiteral("QCheckBox#report_list_btn::indicator { width: %1px; height: %1px; }")
                              .arg(ScaleTruncated(19, scale)));
    QFont font = title->font();
    font.setPixelSize(14);
    title->SetScaledFont(font);
    title->setStyleSheet(QStringLiteral("color: #32383e;"));
    title->setFixedHeight(ScaleTruncated(25, scale));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setTextFormat(Qt::PlainText);
    auto *header = new QHBoxLayout();
    header->setSpacing(0);
    header->addWidget(toggle, 0, Qt::AlignVCenter);
    header->addSpacing(ScaleTruncated(5, scale));
    header->addWidget(title);
    return header;
}

// The group id is stored first because the request and a later retry both read it. Clearing comes
// before the request because onAlertReceverRes() appends rows and does not remove earlier ones.
void TLMessageAlertRecever::LoadAlertRecever(qint64 group_id)
{
    m_groupId = group_id;
    clearAlertReceverItem();
    onAlertReceverReq();
}

void TLMessageAlertRecever::clearAlertReceverItem()
{
    for (QList<TLMessageAlertReceverItem *> *rows : {&m_fixedRows, &m_geofRows}) {
        for (TLMessageAlertReceverItem *row : qAsConst(*rows)) {
            // deleteLater() leaves the row alive until control returns to the event loop, so it is
            // hidden at once. Qt's layout drops its item when the widget is destroyed.
            row->hide();
            row->deleteLater();
        }
        rows->clear();
    }
    m_fixedTitle->setText(tr("Fixed Receivers (%1)").arg(0));
    m_geofTitle->setText(tr("Geo-Fencing Receivers (%1)").arg(0));
    // Both sections go back to expanded, and rows added afterwards take their visibility from
    // these boxes.
    m_fixedToggle->setChecked(true);
    m_geofToggle->setChecked(true);
}

void TLMessageAlertRecever::onAlertReceverReq()
{
    SetDataLoadingVisibel(true);
    BllGetGeoFencingAlertReceiversReqStructIn request;
    request.groupId = m_groupId;
    QByteArray body;
    encodeBllGetGeoFencingAlertReceiversReqStructIn(body, request);
    // The returned id is the only link between this request and its reply; without it in the list,
    // onReplyRes() would ignore the answer.
    m_pendingIds.append(TLMessageAlertNet::GetInstance()->AlertNetInfoReq(QStringLiteral("getGeoFencingAlertReceivers"), body));
}

void TLMessageAlertRecever::onRetryLoading()
{
    LoadAlertRecever(m_groupId);
}

void TLMessageAlertRecever::onReplyRes(QByteArray data, int seq_id)
{
    // The id is tested before decoding because the bytes of a foreign reply may hold a different
    // structure. Removing the id also means that a repeated reply with it is ignored.
    if (!m_pendingIds.contains(seq_id))
        return;
    m_pendingIds.removeAll(seq_id);
    BllGetGeoFencingAlertReceiversResStructOut result;
    decodeBllGetGeoFencingAlertReceiversResStructOut(data.constData(), &result);
    onAlertReceverRes(result);
}

void TLMessageAlertRecever::onAlertReceverRes(BllGetGeoFencingAlertReceiversResStructOut tag)
{
    // A result code of 1 is success. Any other code shows the failed state and leaves rows and
    // titles as they were.
    if (tag.resultCode != 1) {
        SetDataLoadFail(true);
        return;
    }
    SetDataLoadingVisibel(false);
    // The counts come from the reply and not from the row lists, so 3 fixed receivers give "(3)"
    // even while that section is collapsed. Code that calls addAlertReceverItem() directly has to
    // update the title itself.
    m_fixedTitle->setText(tr("Fixed Receivers (%1)").arg(tag.fixedReceivers.size()));
    m_geofTitle->setText(tr("Geo-Fencing Receivers (%1)").arg(tag.geoFencingReceivers.size()));
    for (const AlertReceiversInfoStructOut &receiver : qAsConst(tag.fixedReceivers))
        addAlertReceverItem(receiver, FixedSection);
    for (const AlertReceiversInfoStructOut &receiver : qAsConst(tag.geoFencingReceivers))
        addAlertReceverItem(receiver, GeoFencingSection);
}

void TLMessageAlertRecever::addAlertReceverItem(AlertReceiversInfoStructOut tmp, int type)
{
    if (type != FixedSection && type != GeoFencingSection)
        return;
    // The window is just the first parent; adding the row to a section's layout moves it into the
    // scroll content.
    auto *row = new TLMessageAlertReceverItem(this);
    row->name_label->setText(tmp.name);
    // joinTime is read as milliseconds since the Unix epoch and shown in local time, so 0 would
    // appear as the start of 1970 UTC in the local zone. The date pattern goes through tr(), which
    // lets a translation reorder it.
    row->detail_label->setText(
        tr("Join Time: %1").arg(QDateTime::fromMSecsSinceEpoch(tmp.joinTime).toString(tr("MM/dd/yyyy hh:mm:ss"))));
    const bool fixed = type == FixedSection;
    (fixed ? m_fixedList : m_geofList)->addWidget(row);
    (fixed ? m_fixedRows : m_geofRows).append(row);
    // A row that arrives while its section is collapsed starts hidden, in line with the rows
    // already there.
    row->setVisible((fixed ? m_fixedToggle : m_geofToggle)->isChecked());
}

void TLMessageAlertRecever::onFixReceverChecked(bool checked)
{
    for (TLMessageAlertReceverItem *row : qAsConst(m_fixedRows))
        row->setVisible(checked);
}

void TLMessageAlertRecever::onGeofReceverChecked(bool checked)
{
    for (TLMessageAlertReceverItem *row : qAsConst(m_geofRows))
        row->setVisible(checked);
}

// Showing the loading panel hides the lists and the other way round. The failed mark is cleared in
// both cases, so a retry does not start with the old failure on display.
void TLMessageAlertRecever::SetDataLoadingVisibel(bool visibel)
{
    m_listPanel->setVisible(!visibel);
    m_loading->setVisible(visibel);
    m_loading->ShowLoadFailed(false);
    m_loading->SetSpinnerPlaying(visibel);
}

// With true, the loading panel replaces the lists and shows the failure with its spinner stopped;
// with false, the lists return.
void TLMessageAlertRecever::SetDataLoadFail(bool visibel)
{
    m_listPanel->setVisible(!visibel);
    m_loading->setVisible(visibel);
    m_loading->ShowLoadFailed(visibel);
    m_loading->SetSpinnerPlaying(false);
}

// Deletion waits for the event loop, so the code that called close() can still finish. Pointers to
// the window must not be kept beyond that.
void TLMessageAlertRecever::closeEvent(QCloseEvent *event)
{
    event->accept();
    deleteLater();
}
