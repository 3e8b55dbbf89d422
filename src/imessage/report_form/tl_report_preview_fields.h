#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QWidget>

class QVBoxLayout;
class TLLineEdit;
class TLPainTextEdit;
class TLReportCaption;
struct ReportXmlElement;

// The text fields of a report form and its anonymous switch. Each keeps its
// answer in members that the owner reads after the form was filled.

// The title: one line that a tip report demands, at most its "length" bytes,
// without emoji, tabs or line breaks.
class TLReportPreviewTite : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewTite(QWidget *parent);
    ~TLReportPreviewTite() override;

    // A read-only report shows the title whole in an answer view of its
    // own height, in place of the line (which keeps the text).
    void ShowAnswerView();

    TLReportCaption *label;
    TLLineEdit *line_edit;
    BasicDpiAwareWidget<QLabel> *required_hint; // "The field is required."
    TLReportCaption *answer_view = nullptr;     // read-only reports
    int item_number = 0;
    QString text;
    ReportAttributes attributes;
    QString item_id;

public slots:
    void onSigTextIsExist(bool exists);
    bool isEmojiCharacter(QChar codePoint);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *answer_column_;
};

// A static text of the template.
class TLReportPreviewTxte : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewTxte(QWidget *parent);
    ~TLReportPreviewTxte() override;

    TLReportCaption *label;
    QString item_id;
    int item_number = 0;
    QString text;
    ReportAttributes attributes;
    QList<ReportItemRecord> children;
    QString name;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The field of a "Text" element, made in `parent`, numbered `number`.
TLReportPreviewTxte *NewReportTextField(const ReportXmlElement &element, int number, QWidget *parent);

// A multi-line answer of at most 20000 bytes unless the template says less.
class TLReportPreviewTextbox : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewTextbox(QWidget *parent);
    ~TLReportPreviewTextbox() override;

    // A read-only report shows the answer whole in an answer view of its
    // own height, in place of the box (which keeps the text).
    void ShowAnswerView();

    TLReportCaption *label;
    QString item_id;
    TLPainTextEdit *text_edit;
    TLReportCaption *answer_view = nullptr; // read-only reports
    int item_number = 0;
    QString text;
    ReportAttributes attributes;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The caption at the top, the box or the answer view under it.
    void PlaceParts();
    QWidget *Answer() const;
};

// A date and time, the current ones until the calendar gives others.
class TLReportPreviewTime : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewTime(QWidget *parent);
    ~TLReportPreviewTime() override;

    BasicDpiAwareWidget<QLineEdit> *line_edit;
    TLReportCaption *label;
    BasicDpiAwareWidget<QPushButton> *calendar_button;
    QString item_id;
    int item_number = 0;
    QString text;
    ReportAttributes attributes;
    QDate date;
    QDateTime date_time;
    // Empty: the tip forms' date and 12-hour time.
    QString time_format;

    // Shows the selected date-time in this format from now on.
    void SetTimeFormat(const QString &format);
    QString TimeText() const;

public slots:
    void onDataGetTime();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The switch that sends a report without the reporter's name.
class TLReportPrevieAnonymous : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPrevieAnonymous(QWidget *parent);
    ~TLReportPrevieAnonymous() override;

    TLReportCaption *label;
    BasicDpiAwareWidget<QCheckBox> *check_box;
    QString item_id;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The time as the fields show it and the answers carry it:
// "03/07/2024 09:30 PM".
QString ReportTimeText(const QDateTime &dateTime);
// Where the calendar opens for a cursor on a screen: above the cursor when
// it would reach below the screen's bottom, below it otherwise.
QPoint ReportCalendarPosition(const QPoint &cursor, const QRect &screen, double scale);
// The switch of a form (themed check box, 40 x 20).
BasicDpiAwareWidget<QCheckBox> *NewReportSwitch(QWidget *parent);
// The grey input look of single-line answers.
QString ReportInputStyle();
