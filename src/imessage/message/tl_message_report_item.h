#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class BasicBadgeNumber;
class TLDrawRedDot;

// A tab above a paged view: white with blue text when selected, grey when
// not, lighter grey under the mouse. The owner switches: it listens to
// OnMousePressed and calls SetChecked on every tab.
class TLReportTabItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLReportTabItem() override;

    virtual void SetChecked(bool checked);
    bool IsChecked() const { return checked_; }

    QWidget *background;
    BasicDpiAwareWidget<QLabel> *text_label;

signals:
    void OnMousePressed();

public slots:
    void clickedEvent();

protected:
    TLReportTabItem(QWidget *parent, int width, int height);
    // Stacks the frame under the content (and any further layers) and fills
    // the item with them.
    void Stack(QWidget *content, QWidget *badge, Qt::Alignment badgeAlignment);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool checked_ = false;
};

// A tab with an icon, a text and a red unread dot.
class TLMessageReportItem : public TLReportTabItem
{
    Q_OBJECT

public:
    TLMessageReportItem(const QIcon &selectedIcon, const QIcon &unselectedIcon, const QString &text, int width,
                        int height, QWidget *parent, int iconWidth, int iconHeight);
    ~TLMessageReportItem() override;

    void SetChecked(bool checked) override;
    // 0 hides the dot; above 99 it reads "99+".
    void SetUnreadNumber(int number);

    QIcon selected_icon;
    QIcon unselected_icon;
    TLDrawRedDot *red_dot;
    BasicDpiAwareWidget<QPushButton> *icon_button;
};

// A tab with a text and a count badge.
class TLMessageReportOpenHeaderItem : public TLReportTabItem
{
    Q_OBJECT

public:
    TLMessageReportOpenHeaderItem(const QString &text, QWidget *parent);
    ~TLMessageReportOpenHeaderItem() override;

    // 0 hides the badge.
    void SetUnreadNumber(int number);

    BasicBadgeNumber *badge;
};

// The frame styles of a tab.
QString ReportTabInitialStyle();
QString ReportTabSelectedStyle();
QString ReportTabUnselectedStyle();
QString ReportTabHoveredStyle();
