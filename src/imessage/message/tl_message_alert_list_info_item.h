#pragma once

#include "records/tl_alert_send_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QWidget>

#include <functional>

class TLLabel;
class TLTextHighlyAdaptive;

// One link of an ongoing alert row: an icon button and its caption.
struct AlertRowLink
{
    QPushButton *button = nullptr;
    TLLabel *label = nullptr;
    void SetVisible(bool visible) const;
    bool IsVisible() const;
};

// One row of a group's ongoing alerts: the release check box and a column
// of short lines (type, sender, the groups of a broadcast, escalation,
// location, information, time) above the Location, Receivers and Checklist
// links. The list fills it and decides what shows; texts from the service
// are escaped, and links open only through the checked opener.
class TLMessageAlertListInfoItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertListInfoItem(QWidget *parent);
    ~TLMessageAlertListInfoItem() override;

    // The text builders.
    void SetAlertType(const QString &type);
    void SetAlertInformation(const QString &information);
    void SetLocationDetails(const QString &name);
    void SetAlertGroups();
    void SetEscalationGroups();
    // The lines the list fills when it creates the row.
    void SetSender(const QString &name);
    void SetSendTime(qint64 msecsSinceEpoch);

    AlertListItemStruct &Record() { return record_; }
    const AlertListItemStruct &Record() const { return record_; }
    qint64 GroupId() const { return group_id_; }
    void SetGroupId(qint64 id) { group_id_ = id; }

    QWidget *CheckBoxColumn() const { return check_column_; }
    QRadioButton *CheckBox() const { return check_box_; }
    const AlertRowLink &LocationLink() const { return location_link_; }
    const AlertRowLink &ReceiversLink() const { return receivers_link_; }
    const AlertRowLink &ChecklistLink() const { return checklist_link_; }
    QWidget *LinkSeparator() const { return link_separator_; }
    // Shows or hides the separator: shown while any link is.
    // After the links were shown or hidden: the separator above them, and
    // captions small enough for the shown links to fit the text column.
    void UpdateLinkSeparator();

    TLTextHighlyAdaptive *TypeLine() const { return type_line_; }
    TLTextHighlyAdaptive *SenderLine() const { return sender_line_; }
    TLTextHighlyAdaptive *GroupsLine() const { return groups_line_; }
    TLTextHighlyAdaptive *EscalationLine() const { return escalation_line_; }
    TLTextHighlyAdaptive *LocationLine() const { return location_line_; }
    TLTextHighlyAdaptive *InformationLine() const { return information_line_; }
    TLTextHighlyAdaptive *TimeLine() const { return time_line_; }

    bool checklist_shown = false;
    bool location_shown = false;
    bool receivers_shown = false;

signals:
    void SigViewChecklist(QString alert_type);
    void SigViewAlertLocation(AlertLocationListStruct tag);
    void SigViewAlertReceivers();

public slots:
    void onViewLocation();
    void onViewChecklist();
    void onAlertInfoAnchorClicked(QUrl url);
    void onEscalationAnchorClicked(QUrl url);

private:
    void FitLinkCaptions();
    QString LineHeader(const QString &label) const;
    // A text from the service can be of any length: the line shows the
    // markup `html` makes of it, cut with "..." to the tallest a line grows.
    void SetBoundedLine(TLTextHighlyAdaptive *line, const QString &text,
                        const std::function<QString(const QString &)> &html);
    QString GroupsDiv(const QString &label) const;
    // The names in pinyin order, joined and cut after two lines with a "...See More" link.
    QString FittedGroupNames(const QList<AlertGroupItem> &groups, const TLTextHighlyAdaptive *line);
    void ShowGroupList(const QList<AlertGroupItem> &groups);
    AlertRowLink MakeLink(const QString &icon, int w, int h, int iconW, int iconH, const QString &caption);

    QWidget *check_column_;
    BasicDpiAwareWidget<QRadioButton> *check_box_;
    TLTextHighlyAdaptive *type_line_;
    TLTextHighlyAdaptive *location_line_;
    TLTextHighlyAdaptive *information_line_;
    TLTextHighlyAdaptive *sender_line_;
    TLTextHighlyAdaptive *groups_line_;
    TLTextHighlyAdaptive *escalation_line_;
    TLTextHighlyAdaptive *time_line_;
    AlertRowLink location_link_;
    AlertRowLink receivers_link_;
    AlertRowLink checklist_link_;
    QWidget *link_separator_;
    AlertListItemStruct record_;
    qint64 group_id_ = 0;
    QString saved_groups_html_;
    QString saved_escalation_html_;
};
