/*
 * Shows one alert as an HTML summary with an optional release button, and sends the release
 * request. V50InitWithAlertInfo() keeps a copy of the alert, builds the HTML from it and sets the
 * item's height from the laid-out text; the click handlers later work from that copy and the kept
 * HTML. A click on the link in a shortened target opens the full unit list. A release goes from
 * the online check through a comment dialog to the library, and the signal goes out only once the
 * library has given a sequence number.
 */
#include "ui_org_alert_item.h"

#include "alert_send/tl_alert_confirmation_text.h"
#include "bridge/tl_bllcontroller.h"
#include "org_alert.h"
#include "org_release_comment.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_org_alert_texts.h"
#include "tl_line_clipped_text.h"
#include "tl_signed_in_identity.h"
#include "tl_text_highly_adaptive.h"
#include "ui_alert_to_frame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>

namespace {

// Wider than the 600 given to the text view, so a target that counts as fitting can still wrap
// there.
constexpr int kTargetWidth = 1120;
// The tallest a field of a text from the service grows with its heading, as
// the alert's pop-up gives its type: a text beyond it ends with "...".
constexpr int kFieldHeight = 75;

QString Label(const char *text, double scale)
{
    return QStringLiteral("<div style=\"font-size:%1px;color:#000000\">%2</div>")
        .arg(HtmlPixelSize(15 * scale), QCoreApplication::translate("UI_OrgAlertItem", text));
}

void NetworkUnavailable()
{
    ShowMessageBox(QCoreApplication::translate("UI_OrgAlertItem", "Notification"),
                   QCoreApplication::translate("UI_OrgAlertItem", "Network unavailable, please check your network settings."));
}

} // namespace

UI_OrgAlertItem::UI_OrgAlertItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , releaseBtn(new BasicButton(tr("Release"), 0, 4))
    , textView(new TLLineClippedText)
{
    const double scale = dpi_scale_;
    setStyleSheet(QStringLiteral("border-bottom:1 solid #d3d7dd"));
    textView->SetFixedWidthScaled(600, false);
    textView->SetFontPixelSizeScaled(14);
    textView->setReadOnly(true);
    textView->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(84,84,84);"));
    // The link's address leads nowhere. With opening turned off, a click only emits anchorClicked,
    // which onAlertInfoAnchorClicked() handles.
    textView->setOpenLinks(false);
    auto *textLayout = new QVBoxLayout;
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(textView);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(textLayout);
    row->addStretch();
    row->addWidget(releaseBtn);
    row->addSpacing(ScaleTruncated(10, scale));
    auto *line = new QWidget;
    // Scaling down can truncate 1 to 0, which would make the line vanish, so it is at least one
    // pixel high.
    line->setFixedHeight(ScaleTruncated(1, scale) > 0 ? ScaleTruncated(1, scale) : 1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(line);
    connect(releaseBtn, &QPushButton::clicked, this, &UI_OrgAlertItem::onRelease);
    connect(textView, &QTextBrowser::anchorClicked, this, &UI_OrgAlertItem::onAlertInfoAnchorClicked);
}

UI_OrgAlertItem::~UI_OrgAlertItem() = default;

// Measures the plain text and escapes it only afterwards, so the width is that of the visible
// characters and a cut never splits an entity such as "&amp;".
QString UI_OrgAlertItem::FittedTargetText(const QString &target, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(target) <= width)
        return target.toHtmlEscaped();
    const QString more = tr(" ...See More");
    const int limit = width - metrics.horizontalAdvance(more);
    // The shortest prefix that reaches the limit, found by bisection; the
    // text keeps one character less.
    int low = 1;
    // With 10-pixel characters, a limit of 100 and 30 characters, the middles 15, 8, 12, 10 and 9
    // lead to low = 10, so 9 characters (90 pixels) stay. The full text is wider than the limit,
    // so a prefix that reaches it exists; a limit of zero or less leaves no characters.
    int high = target.size();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (metrics.horizontalAdvance(target.left(middle)) >= limit)
            high = middle;
        else
            low = middle + 1;
    }
    return target.left(low - 1).toHtmlEscaped() + QStringLiteral(" ") +
           tr("<a href=\"http:\" style=\"text-decoration:none; color:rgb(5, 153, 233);\">...See More</a>");
}

void UI_OrgAlertItem::V50InitWithAlertInfo(const CallbackV50BizAlertInfoStructOut &alert, bool showRelease)
{
    const double scale = dpi_scale_;
    alertInfo = alert;
    QString senderUnits = SortedUnitNames(UnitNames(alert.sender_unit));
    // An alert without sender units whose sender name is the user's own takes the unit from the
    // user's profile.
    if (senderUnits.trimmed().isEmpty() && alert.sender_name == GetMyFullName()) {
        ProfileInfoStruct profile;
        BLLController::GetInstance()->BllGetProfile(&profile);
        senderUnits = profile.building_group;
        TL_LOG_INFO << "sender unit from the profile:" << senderUnits;
    }
    QFont font = this->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    const QString fitted = FittedTargetText(OrgAlertTargetText(alert), font, ScaleTruncated(kTargetWidth, scale));
    QString target = fitted;
    // With scope 3 and, say, 4 units, the line " 4 units" stands above the fitted names. A single
    // unit gets no count.
    if (alert.alert_scope == 3 && alert.alert_units.size() >= 2)
        target = tr(" %1 units").arg(alert.alert_units.size()) + QStringLiteral("<br>") + fitted;

    // A field the alert does not carry gets no heading.
    QString html;
    const auto add = [&](const char *heading, const QString &valueHtml) {
        if (!valueHtml.trimmed().isEmpty())
            html += Label(heading, scale) + valueHtml;
    };
    // A text from the service can be of any length: its field is cut to its height.
    const auto addBounded = [&](const char *heading, const QString &value,
                                const std::function<QString(const QString &)> &valueHtml) {
        // Tests the converted HTML, as add() does, so a value of spaces alone gets no heading
        // either.
        if (valueHtml(value).trimmed().isEmpty())
            return;
        const QString label = Label(heading, scale);
        // The callback puts the heading in front of each shortened value, so the height limit
        // covers heading and value together. The raw value is what gets cut; escaping comes after,
        // which keeps entities whole.
        html += ElideHtmlToHeight(*textView->document(), value, ScaleTruncated(kFieldHeight, scale),
                                  [&](const QString &shown) { return label + valueHtml(shown); });
    };
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    addBounded("Crisis: ", alert.alert_type, escaped);
    addBounded("Action: ", alert.action, escaped);
    addBounded("Sent from: ", OrgAlertSenderText(alert.sender_name, senderUnits), escaped);
    // An empty target is passed on as an empty string, so that add() drops the heading even when a
    // unit count was put in front.
    add("Alert to: ", fitted.isEmpty() ? QString() : target);
    addBounded("Information: ", alert.alert_info, EscapedLines);
    html += QStringLiteral("<div style=\"font-size:%1px; color:rgb(84,84,84);\">%2</div>")
                .arg(HtmlPixelSize(10 * scale), OrgAlertTimeText(alert.alert_time));
    textView->setHtml(html);
    alertHtml = html;
    // The item's height is taken from the view's height just below, so the new text has to be in
    // place and handled before that.
    textView->ontextAreaChanged();
    releaseBtn->setVisible(showRelease);
    // Adds 20 device pixels, converts to unscaled units and scales back: at scale 1.5 a view of
    // 130 gives 150 / 1.5 = 100, then 150 again. The cast drops fractions.
    const int logical = static_cast<int>((textView->height() + 20) / scale);
    TL_LOG_INFO << "alert item height:" << logical;
    setFixedHeight(ScaleTruncated(logical, scale));
}

void UI_OrgAlertItem::UpdateAlertInfo(const CallbackV50BizAlertInfoStructOut &alert)
{
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // a parent is hidden, and the update would then lose the button.
    V50InitWithAlertInfo(alert, !releaseBtn->isHidden());
}

void UI_OrgAlertItem::onAlertInfoAnchorClicked(QUrl)
{
    textView->setHtml(alertHtml);
    // A new window opens on each click and deletes itself on close, so no pointer to it is kept.
    // It lists the units of the stored alert, not the shortened text.
    auto *frame = new UIAlertToFrame(OrgAlert::GetInstance());
    frame->SetUnitList(SortUnitNames(UnitNames(alertInfo.alert_units)));
    frame->showNormal();
    frame->activateWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frame->MoveTo(QPoint((area.width() - frame->width()) / 2, (area.height() - frame->height()) / 2));
}

// Only asks for confirmation. The request is sent when the dialog emits SigChooseOk, whose text
// travels through onReleaseAlertOk() to onReleaseComment().
void UI_OrgAlertItem::onRelease()
{
    if (!IsClientOnline()) {
        NetworkUnavailable();
        return;
    }
    const QString type = AlertConfirmationText::BoldAlertType(alertInfo.alert_type);
    auto *comment = new OrgReleaseComment(tr("Are you sure you want to release this Alert [%1] ?").arg(type),
                                          parentWidget());
    connect(comment, &OrgReleaseComment::SigChooseOk, this, &UI_OrgAlertItem::onReleaseAlertOk);
}

void UI_OrgAlertItem::onReleaseAlertOk(QString info)
{
    TL_LOG_INFO << "UI_OrgAlertItem::onReleaseAlertOk" << info;
    onReleaseComment(info);
}

void UI_OrgAlertItem::onReleaseComment(QString info)
{
    BllOrgAlertReleaseReqStructIn request;
    request.alert_id = alertInfo.alert_id;
    request.info = info;
    // Stays 0 unless the library accepts the request, so 0 is treated below as a network failure
    // and no signal is emitted.
    quint64 seq = 0;
    BLLController::GetInstance()->BllOrgAlertReleaseReq(request, &seq);
    TL_LOG_INFO << "org release alert: " << alertInfo.alert_id << seq;
    if (seq != 0) {
        emit releaseAlertReq();
        setCursor(Qt::WaitCursor);
    } else {
        NetworkUnavailable();
    }
}
