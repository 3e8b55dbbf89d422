#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QString>
#include <QWidget>

class TLLocationUi;
class TLReportCaption;

// The read-only answers of a submitted report: a dark caption above a grey
// answer box, kept so that a new width lays both out again.
class TLReportTipAnswerPair : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLReportTipAnswerPair() override;

    TLReportCaption *label;
    TLReportCaption *answer;
    QString value; // the answer as shown

protected:
    explicit TLReportTipAnswerPair(QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    // Caption and answer laid out again at the width (logical pixels).
    virtual void ReflowAnswer(int width) = 0;
};

// The title the reporter gave.
class TLReportTipPreviewTite : public TLReportTipAnswerPair
{
    Q_OBJECT

public:
    explicit TLReportTipPreviewTite(QWidget *parent);
    ~TLReportTipPreviewTite() override;

    void SetValues(const QString &name, const QString &answerText);

protected:
    void ReflowAnswer(int width) override;
};

// A text box answer, also one of a choice's dependent items.
class TLMessageReportTipPreviewTextbox : public TLReportTipAnswerPair
{
    Q_OBJECT

public:
    explicit TLMessageReportTipPreviewTextbox(QWidget *parent);
    ~TLMessageReportTipPreviewTextbox() override;

    void SetValues(const QString &length, const QString &answerText, const QString &name, const QString &itemId);

    QString item_id;

protected:
    void ReflowAnswer(int width) override;
};

// A date and time answer, shown as the reporter's text without parsing.
class TLReportTipPreviewTime : public TLReportTipAnswerPair
{
    Q_OBJECT

public:
    explicit TLReportTipPreviewTime(QWidget *parent);
    ~TLReportTipPreviewTime() override;

    void SetValues(const QString &name, const QString &answerText);

protected:
    void ReflowAnswer(int width) override;

private:
    void ShowTime(const QString &text);
};

// The reported place: its address in a location bubble that opens the map,
// "No" when nothing was picked, "[Location]" when only coordinates came.
class TLReportTipPreviewLocation : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportTipPreviewLocation(QWidget *parent);
    ~TLReportTipPreviewLocation() override;

    void SetValues(const QString &name, const QString &addressText, const QString &latitudeText,
                   const QString &longitudeText);

    TLReportCaption *title;
    TLReportCaption *address_line;
    TLLocationUi *bubble;
    QString address;
    QString latitude;
    QString longitude;

public slots:
    void onShowLocation();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
