/*
 * Builds one alert's row: a tick box, a column of text lines and a strip of links to its location,
 * receivers and checklist. The owner fills the record and group id first and then calls the
 * setters, which read them and write escaped markup into the lines. Alert texts are cut by height
 * in SetBoundedLine, group names by width in FittedGroupNames. Clicks on the links go out as
 * signals, while a click on the link behind cut group names opens a window with the full list.
 * Lines with nothing to show, and links not asked for, stay hidden.
 */
#include "tl_message_alert_list_info_item.h"

#include "tl_dpi_scale.h"
#include "tl_group_name_order.h"
#include "tl_label.h"
#include "tl_line_clipped_text.h"
#include "tl_message_alert_info_group_list.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"
#include "tl_web_address_links.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The width of the row's column of lines and links.
constexpr int kTextColumnWidth = 260;
// The tallest a line of a text from the service grows, as the alert's
// pop-up gives its type: a text beyond it ends with "...".
constexpr int kLineHeight = 75;

const QString kLineStyle = QStringLiteral("border:none;background-color:transparent;color: rgb(84,84,84);");

// Each line keeps the marks stacked on its letters off the lines around it.
TLTextHighlyAdaptive *MakeLine(QWidget *parent, int pixelSize, const QString &style)
{
    auto *line = new TLLineClippedText(parent);
    line->SetFontPixelSizeScaled(pixelSize);
    line->setStyleSheet(style);
    return line;
}

// "<" and ">" as entities, and a written "<br>" as a line break first.
QString EscapedKeepingBreaks(QString text)
{
    // The break tag becomes a newline before escaping, which would otherwise turn it into visible
    // text, and newlines pass through the escaping unchanged. Any other tag in the text is shown
    // as it was written.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text = text.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return text;
}

// The number of lines a word-wrapping text view gives the text at the width.
int LaidOutLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line needs its width before the next is created, since the width decides where the
        // next one starts. createLine gives an invalid line once the text is used up, which ends
        // the loop.
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

void AlertRowLink::SetVisible(bool visible) const
{
    button->setVisible(visible);
    label->setVisible(visible);
}

bool AlertRowLink::IsVisible() const
{
    // isHidden tells whether the button was hidden on purpose. isVisible would also be false while
    // the row's window is not yet shown, and the separator and the captions are worked out before
    // that.
    return !button->isHidden();
}

TLMessageAlertListInfoItem::TLMessageAlertListInfoItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , check_column_(new QWidget(this))
    , check_box_(new BasicDpiAwareWidget<QRadioButton>(check_column_))
    , type_line_(MakeLine(this, 14, kLineStyle))
    , location_line_(MakeLine(this, 14, kLineStyle))
    , information_line_(MakeLine(this, 14, kLineStyle))
    , sender_line_(MakeLine(this, 14, QStringLiteral("border:none;background-color:transparent;color: rgb(54, 54, 54);")))
    , groups_line_(MakeLine(this, 14, kLineStyle))
    , escalation_line_(MakeLine(this, 14, kLineStyle))
    , time_line_(MakeLine(this, 10, kLineStyle))
    , link_separator_(new QWidget(this))
{
    const double s = dpi_scale_;
    check_column_->setFixedSize(ScaleRounded(25, s), ScaleRounded(15, s));
    check_box_->setObjectName(QStringLiteral("themed_radio_button"));
    check_box_->SetScaledFixedSize(14, 14);
    check_box_->setCursor(Qt::PointingHandCursor);
    check_box_->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                                  .arg(ScaleTruncated(14, s)));
    // Only one row of the list is selected at a time; the list sees to that.
    check_box_->setAutoExclusive(false);
    // With a right margin of 10 in a column of 25, the box keeps 15 unscaled pixels, one more than
    // its own width.
    auto *checkLine = new QHBoxLayout(check_column_);
    checkLine->setSpacing(0);
    checkLine->setContentsMargins(0, 0, ScaleRounded(10, s), 0);
    checkLine->addWidget(check_box_);

    // The sender's width is final here, as SetSender does not set one; the widths of 210 below are
    // replaced by the text column's 260 when the group lines are filled.
    sender_line_->SetFixedWidthScaled(kTextColumnWidth, false);
    groups_line_->SetFixedWidthScaled(210, false);
    escalation_line_->SetFixedWidthScaled(210, false);
    time_line_->SetFixedWidthScaled(210, false);
    // These four lines depend on the alert and are shown by their own setters once there is text
    // for them.
    location_line_->hide();
    information_line_->hide();
    groups_line_->hide();
    escalation_line_->hide();
    information_line_->SetLinksOpenOutside(true);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    // The order of this list is the order of the lines on screen, with the send time last whatever
    // else is shown.
    for (QWidget *line : {static_cast<QWidget *>(type_line_), static_cast<QWidget *>(sender_line_),
                          static_cast<QWidget *>(groups_line_), static_cast<QWidget *>(escalation_line_),
                          static_cast<QWidget *>(location_line_), static_cast<QWidget *>(information_line_),
                          static_cast<QWidget *>(time_line_)})
        texts->addWidget(line);

    location_link_ = MakeLink(QStringLiteral(":/message/alert_location.png"), 20, 24, 17, 24, tr("Location"));
    receivers_link_ = MakeLink(QStringLiteral(":/message/alert_receiver.png"), 20, 24, 17, 24, tr("Receivers"));
    checklist_link_ = MakeLink(QStringLiteral(":/org_checklists_item.png"), 21, 21, 20, 20, tr("Checklist"));
    auto *links = new QHBoxLayout;
    links->setSpacing(ScaleRounded(6, s));
    links->setContentsMargins(0, 0, 0, 0);
    for (const AlertRowLink *link : {&location_link_, &receivers_link_, &checklist_link_}) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(ScaleRounded(2, s));
        pair->addWidget(link->button);
        pair->addWidget(link->label);
        links->addLayout(pair);
        // Links start hidden; the list turns on those that apply and then calls
        // UpdateLinkSeparator.
        link->SetVisible(false);
    }
    links->addStretch();

    const QString separatorStyle = QStringLiteral("background-color: rgb(218,218,218)");
    link_separator_->setFixedHeight(ScaleRounded(1, s));
    link_separator_->setStyleSheet(separatorStyle);
    link_separator_->hide();
    auto *bottom = new QWidget(this);
    bottom->setFixedHeight(ScaleRounded(1, s));
    bottom->setStyleSheet(separatorStyle);

    auto *body = new QVBoxLayout;
    body->setSpacing(0);
    body->addLayout(texts);
    body->addWidget(link_separator_);
    body->addSpacing(ScaleRounded(6, s));
    body->addLayout(links);
    auto *rowLine = new QHBoxLayout;
    rowLine->setSpacing(0);
    rowLine->setContentsMargins(0, 0, 0, 0);
    rowLine->addSpacing(ScaleRounded(5, s));
    rowLine->addWidget(check_column_, 0, Qt::AlignTop);
    rowLine->addLayout(body);
    rowLine->addSpacing(ScaleRounded(10, s));
    auto *row = new QVBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(ScaleRounded(6, s));
    row->addLayout(rowLine);
    row->addSpacing(ScaleRounded(6, s));
    row->addWidget(bottom);

    // Icon and caption are separate widgets, so each pair is connected twice to act as one link.
    connect(location_link_.button, &QPushButton::clicked, this, &TLMessageAlertListInfoItem::onViewLocation);
    connect(location_link_.label, &TLLabel::clicked, this, &TLMessageAlertListInfoItem::onViewLocation);
    connect(receivers_link_.button, &QPushButton::clicked, this, &TLMessageAlertListInfoItem::SigViewAlertReceivers);
    connect(receivers_link_.label, &TLLabel::clicked, this, &TLMessageAlertListInfoItem::SigViewAlertReceivers);
    connect(checklist_link_.button, &QPushButton::clicked, this, &TLMessageAlertListInfoItem::onViewChecklist);
    connect(checklist_link_.label, &TLLabel::clicked, this, &TLMessageAlertListInfoItem::onViewChecklist);
    // The only anchors with a target in these two lines are the ones FittedGroupNames adds after
    // cut names, so a click here always asks for the full list.
    connect(groups_line_, &QTextBrowser::anchorClicked, this, &TLMessageAlertListInfoItem::onAlertInfoAnchorClicked);
    connect(escalation_line_, &QTextBrowser::anchorClicked, this, &TLMessageAlertListInfoItem::onEscalationAnchorClicked);
}

TLMessageAlertListInfoItem::~TLMessageAlertListInfoItem() = default;

// Makes an icon button and its caption, both children of the row, but places neither; the
// constructor lays the pair out.
AlertRowLink TLMessageAlertListInfoItem::MakeLink(const QString &icon, int w, int h, int iconW, int iconH,
                                                  const QString &caption)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(this);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    button->SetScaledFixedSize(w, h);
    button->SetScaledIconSize(QSize(iconW, iconH));
    button->setIcon(QIcon(icon));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    auto *label = new TLLabel(this);
    label->setText(caption);
    label->setFixedHeight(ScaleRounded(30, dpi_scale_));
    QFont font = QApplication::font();
    font.setPixelSize(14);
    label->SetScaledFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(84,84,84);"));
    return AlertRowLink{button, label};
}

// Call this after changing which links are shown: it shows the separator if at least one is, and
// fits the captions again to the space the shown links share.
void TLMessageAlertListInfoItem::UpdateLinkSeparator()
{
    link_separator_->setVisible(checklist_link_.IsVisible() || location_link_.IsVisible() ||
                                receivers_link_.IsVisible());
    FitLinkCaptions();
}

// The links share the row's text column; in a wide font their captions are
// set smaller until the shown links fit it, so that none is cut.
void TLMessageAlertListInfoItem::FitLinkCaptions()
{
    const double s = dpi_scale_;
    const int room = ScaleTruncated(kTextColumnWidth, s);
    QFont font = QApplication::font();
    // Tries 14 pixels down to 10. At scale 1, three captions of 80 need 102, then 108 more, then
    // 109 more for the wider checklist button, 319 in all against a room of 260, so the next
    // smaller size is tried. At 10 the search ends whether or not they fit.
    for (int pixels = 14; pixels >= 10; --pixels) {
        font.setPixelSize(ScaleTruncated(pixels, s));
        const QFontMetrics metrics(font);
        int needed = 0;
        for (const AlertRowLink *link : {&location_link_, &receivers_link_, &checklist_link_}) {
            if (!link->IsVisible())
                continue;
            // The gap of 6 is counted only between links, so the first one shown adds none; the 2
            // is the space between icon and caption, as laid out in the constructor.
            needed += (needed > 0 ? ScaleRounded(6, s) : 0) + link->button->width() + ScaleRounded(2, s) +
                      metrics.horizontalAdvance(link->label->text());
        }
        if (needed <= room || pixels == 10)
            break;
    }
    for (const AlertRowLink *link : {&location_link_, &receivers_link_, &checklist_link_})
        link->label->setFont(font);
}

// The anchor has no target, so it only carries the style and a click on the header does nothing.
QString TLMessageAlertListInfoItem::LineHeader(const QString &label) const
{
    return QStringLiteral("<a style=\"text-decoration: none;cursor:default;font-size:%1px\"> <font color=#000000> %2 "
                          "</font> </a>")
        .arg(ScaleTruncated(15, dpi_scale_))
        .arg(label);
}

// The div is left open here: the labels passed in bring the closing tag themselves, so a
// translation of them has to keep it.
QString TLMessageAlertListInfoItem::GroupsDiv(const QString &label) const
{
    return QStringLiteral("<div style=\"font-size: %1px; color:#000000\">").arg(QString::number(15 * dpi_scale_)) + label;
}

// Takes the unescaped text and a function that makes markup of it, so the text is shortened before
// escaping and a cut cannot split an entity. The height is judged on the line's own document, so
// the line needs its width before this is called.
void TLMessageAlertListInfoItem::SetBoundedLine(TLTextHighlyAdaptive *line, const QString &text,
                                                const std::function<QString(const QString &)> &html)
{
    line->setHtml(ElideHtmlToHeight(*line->document(), text, ScaleTruncated(kLineHeight, dpi_scale_), html));
}

void TLMessageAlertListInfoItem::SetSender(const QString &name)
{
    const QString header = QStringLiteral("<div style=\"font-size:%1px;color:#000000\">").arg(QString::number(15 * dpi_scale_)) +
                           tr("Sender: ") + QStringLiteral("</div>");
    SetBoundedLine(sender_line_, name, [&header](const QString &shown) { return header + shown.toHtmlEscaped(); });
}

void TLMessageAlertListInfoItem::SetSendTime(qint64 msecsSinceEpoch)
{
    // The format goes through the translation, so a language can bring its own order of day and
    // month; the time is shown in the local zone.
    time_line_->setPlainText(
        QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toLocalTime().toString(tr("MM/dd/yyyy hh:mm:ss")));
}

// Reads the drill flag of the record for its header, so the record has to be up to date before the
// call.
void TLMessageAlertListInfoItem::SetAlertType(const QString &type)
{
    const QString header = LineHeader(record_.drill ? tr("Drill Type:") : tr("Alert Type:"));
    type_line_->SetFixedWidthScaled(kTextColumnWidth, false);
    // A written "<br>" is the line break it shows, so that no cut falls inside one.
    QString lines = type;
    lines.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    SetBoundedLine(type_line_, lines, [&header](const QString &shown) { return header + EscapedKeepingBreaks(shown); });
}

void TLMessageAlertListInfoItem::SetAlertInformation(const QString &information)
{
    // Blank text returns before show, so on a new row the line stays hidden and takes up no space.
    if (information.trimmed().isEmpty())
        return;
    information_line_->show();
    information_line_->SetFixedWidthScaled(kTextColumnWidth, false);
    const QString header = LineHeader(tr("Information:"));
    SetBoundedLine(information_line_, information, [&header](const QString &shown) {
        bool rich = false;
        // Escaping comes before the links are added; the other way round the markup of the links
        // would be shown as text.
        return header + TextToHtmlWithLinks(shown.toHtmlEscaped(), &rich, 0);
    });
}

void TLMessageAlertListInfoItem::SetLocationDetails(const QString &name)
{
    if (name.trimmed().isEmpty())
        return;
    location_line_->show();
    location_line_->SetFixedWidthScaled(kTextColumnWidth, false);
    const QString header = LineHeader(tr("Location Details:"));
    SetBoundedLine(location_line_, name, [&header](const QString &shown) { return header + shown.toHtmlEscaped(); });
}

// Returns the sorted names as escaped markup, fitted to the line, with a link at the end if some
// had to be cut. The line is passed in for its font and document margin, which decide how much
// fits.
QString TLMessageAlertListInfoItem::FittedGroupNames(const QList<AlertGroupItem> &groups,
                                                    const TLTextHighlyAdaptive *line)
{
    QStringList names;
    for (const AlertGroupItem &group : groups)
        names << group.group_name;
    std::stable_sort(names.begin(), names.end(), GroupNameLessThan);
    QFont font = line->font();
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    const QString suffix = tr("...See More");
    // The line lays its text out inside its document's margins, so the
    // names are fitted to that width, or the link would wrap to a third line.
    const int width = ScaleTruncated(kTextColumnWidth, dpi_scale_) - qCeil(2 * line->document()->documentMargin());
    // More than one name always brings a space through the separator, so only a single name
    // without one, or an empty list, skips the narrowing below.
    const QString joined = names.join(QStringLiteral(", "));
    bool cut = false;
    QString fitted = FitTextWithSuffix(joined, width, font, suffix, cut);
    // The fitting adds word widths rounded one by one, while the line lays
    // out the whole text, which can come out a pixel wider and push a word
    // and the link onto a third line: the fitting narrows until it fits.
    if (joined.contains(QLatin1Char(' '))) {
        // The lines are always counted at the full width; only the width given to the fitting
        // shrinks. At scale 1 with a margin of 4 the width is 252, so 251 is tried first and 127
        // last, which keeps the loop finite even if the text never comes down to two lines.
        for (int narrower = width - 1; narrower > width / 2 && LaidOutLines(cut ? fitted + suffix : fitted, font, width) > 2;
             --narrower)
            fitted = FitTextWithSuffix(joined, narrower, font, suffix, cut);
    }
    // The names are escaped after the fitting, which has to measure the characters as shown and
    // not their entities.
    QString html = fitted.toHtmlEscaped();
    // The link target is a dummy that makes the text clickable; the slots ignore the address they
    // are given.
    if (cut)
        html += QStringLiteral("<a href=\"http:\" style=\"text-decoration:none; color:rgb(5, 153, 233);\">") + suffix +
                QStringLiteral("</a>");
    return html;
}

void TLMessageAlertListInfoItem::SetAlertGroups()
{
    // Only the group that sent the broadcast lists the other groups it went to. The line is
    // cleared as well as hidden because a refresh can bring a record that no longer qualifies.
    if (!record_.is_broadcast_alert || record_.alert_group_id != group_id_) {
        groups_line_->clear();
        groups_line_->hide();
        return;
    }
    groups_line_->show();
    groups_line_->SetFixedWidthScaled(kTextColumnWidth, false);
    // The number is filled in before the names are joined on, so a percent sign and digit in a
    // group name is not taken for a placeholder. The markup is kept for the click handler to set
    // again.
    saved_groups_html_ = GroupsDiv(tr("Alert to More Groups: </div>")) +
                         tr("(%1)<br>").arg(record_.alert_scope.size()) + FittedGroupNames(record_.alert_scope, groups_line_);
    groups_line_->setHtml(saved_groups_html_);
}

// Shows the line without checking for an empty list, so call it only when the record has
// escalation groups.
void TLMessageAlertListInfoItem::SetEscalationGroups()
{
    escalation_line_->show();
    escalation_line_->SetFixedWidthScaled(kTextColumnWidth, false);
    saved_escalation_html_ = GroupsDiv(tr("Escalation from: </div>")) + FittedGroupNames(record_.escalation_groups, escalation_line_);
    escalation_line_->setHtml(saved_escalation_html_);
}

void TLMessageAlertListInfoItem::onViewLocation()
{
    emit SigViewAlertLocation(record_.location_info);
}

void TLMessageAlertListInfoItem::onViewChecklist()
{
    emit SigViewChecklist(record_.alert_type);
}

void TLMessageAlertListInfoItem::ShowGroupList(const QList<AlertGroupItem> &groups)
{
    auto *window = new TLMessageAlertInfoGroupList(this);
    window->showNormal();
    window->activateWindow();
    // The window fills its rows 20 ms after this call, so it is already on screen when they
    // appear. It copies the groups and does not follow later changes of the record.
    window->SetAlertScope(record_.prompt_window, record_.alert_group_name, record_.alert_group_id, groups);
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // Centres the window on the primary screen: a window 450 wide on a screen with 1920 available
    // starts at 735.
    window->MoveTo(QPoint((available.width() - window->width()) / 2, (available.height() - window->height()) / 2));
}

void TLMessageAlertListInfoItem::onAlertInfoAnchorClicked(QUrl)
{
    // The line keeps its text; the link only opens the list of the groups.
    groups_line_->setHtml(saved_groups_html_);
    ShowGroupList(record_.alert_scope);
}

void TLMessageAlertListInfoItem::onEscalationAnchorClicked(QUrl)
{
    // The saved markup is set again first, so the line still shows its names and link after the
    // click.
    escalation_line_->setHtml(saved_escalation_html_);
    ShowGroupList(record_.escalation_groups);
}
