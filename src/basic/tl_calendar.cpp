/*
 * Lets the user pick a day and a time and hands both back as text and as a QDateTime. The owner
 * sets the starting values, runs the dialog and then reads the flags. Clicks and page changes in
 * the month view keep selected_date_ current, while the wheels are read only when OK is pressed.
 * Closing from the title bar leaves both flags false, which is how the owner recognises a
 * cancelled choice.
 */
#include "tl_calendar.h"

#include "tl_basic_button.h"
#include "tl_time_edit.h"
#include "tl_tumbler.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Style sheets know nothing of the dialog's scaling, so each pixel length is multiplied by s here.
// At s = 1.5 the navigation bar gets 29 * 1.5 = 43.5px as both minimum and maximum, which fixes
// its height.
QString CalendarStyleSheet(double s)
{
    return QStringLiteral("QToolButton#qt_calendar_monthbutton,#qt_calendar_yearbutton{ "
                          "color:#FFFFFF; "
                          "} "
                          "QCalendarWidget QWidget#qt_calendar_navigationbar{ "
                          "background-color: rgb(5, 153, 233); ") +
           QStringLiteral("min-height:%1px;").arg(29 * s) + QStringLiteral("max-height:%1px;").arg(29 * s) +
           QStringLiteral("} "
                          "QCalendarWidget QTableView "
                          "{ "
                          "background-color: #fdfdfd; "
                          "} "
                          "QCalendarWidget QMenu { "
                          "background-color: #dddddd;  ") +
           QStringLiteral("border: %1px solid #dddddd;").arg(s) +
           QStringLiteral(" } "
                          "QCalendarWidget  QMenu::item { "
                          "background-color: transparent; ") +
           QStringLiteral("padding:%1px %2px;").arg(2 * s).arg(8 * s) + QStringLiteral("margin:%1px %2px; ").arg(0.0).arg(s) +
           QStringLiteral("border-bottom:%1px solid #DBDBDB;").arg(s) +
           QStringLiteral("color: #444444; "
                          " } "
                          " QMenu::item:selected { "
                          "background-color:#cce8ff; "
                          " } "
                          "QCalendarWidget QAbstractItemView:enabled"
                          "{ "
                          "color: #444444;"
                          "selection-background-color: #cce8ff;"
                          "selection-color: #444444;"
                          "} "
                          "QCalendarWidget QAbstractItemView:disabled { color:#808080;"
                          " } ");
}

// Pads to the two digits that "hh:mm:ss" expects when onDataOk() parses its own text: 7 gives
// "07", 10 stays "10".
QString TwoDigits(int value)
{
    return value <= 9 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

} // namespace

// Day 31 taken to February 2023 fails as 31, 30 and 29 and returns the 28th. A year or month that
// QDate rejects, such as month 13, fails for every candidate and returns an invalid date.
QDate SameDayInMonth(const QDate &selected, int year, int month)
{
    const int day = selected.isValid() ? selected.day() : QDate::currentDate().day();
    // Days 31, 30 and 29 step back to the month's last day.
    for (int candidate = day; candidate >= 1; --candidate) {
        const QDate date(year, month, candidate);
        if (date.isValid())
            return date;
    }
    return QDate();
}

// The selection starts at today, so OK gives a usable date even when no day was clicked.
UICalendar::UICalendar(QWidget *parent, int kind)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , selected_date_(QDate::currentDate())
    , kind_(kind)
{
    SetMinButtonVisible(false);
    SetScaledFixedSize(300, 355);
    QFont dialogFont = font();
    dialogFont.setPixelSize(ScaleTruncated(14, dpi_scale_));

    // The controls are created without a parent; they get one, and with it an owner that deletes
    // them, when their rows join the layout of the content widget below.
    calendar_ = new QCalendarWidget();
    calendar_->setFont(dialogFont);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    RestyleCalendar();

    time_edit_ = new UITimeEdit();
    auto *timeRow = new BasicDpiAwareLayout<QHBoxLayout>();
    timeRow->setContentsMargins(0, 0, 0, 0);
    timeRow->addSpacing(ScaleTruncated(10, timeRow->GetDpiScale()));
    timeRow->addWidget(time_edit_);
    timeRow->addSpacing(ScaleTruncated(10, timeRow->GetDpiScale()));

    ok_button_ = new BasicButton(tr("OK"), 0, 1);
    auto *buttonRow = new BasicDpiAwareLayout<QHBoxLayout>();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    // For other kinds clear_button_ stays null, so callers of ClearButton() must test it.
    if (kind_ == 1) {
        clear_button_ = new BasicButton(tr("Clear"), 3, 1);
        buttonRow->addWidget(clear_button_);
        connect(clear_button_, &QPushButton::clicked, this, &UICalendar::onDataClear);
    }
    buttonRow->addWidget(ok_button_);
    buttonRow->addStretch();

    auto *content = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(ScaleTruncated(10, content->GetDpiScale()));
    content->addWidget(calendar_);
    content->addLayout(timeRow);
    content->addLayout(buttonRow);
    content->addSpacing(ScaleTruncated(10, content->GetDpiScale()));

    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
    connect(calendar_, &QCalendarWidget::clicked, this, &UICalendar::onSetdate);
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &UICalendar::oncurrentPageChanged);
    connect(ok_button_, &QPushButton::clicked, this, &UICalendar::onDataOk);
}

UICalendar::~UICalendar() = default;

// Reaches into QCalendarWidget through the object names Qt gives its inner buttons and year field.
// Each lookup is tested, so a name that a Qt version does not have only leaves that part in its
// default look.
void UICalendar::RestyleCalendar()
{
    const double s = dpi_scale_;
    const int arrow = ScaleRounded(20, s);
    const auto restyleArrow = [this, arrow](const char *name, const char *icon) {
        if (auto *button = calendar_->findChild<QToolButton *>(QLatin1String(name))) {
            button->setCursor(Qt::PointingHandCursor);
            button->setFixedSize(arrow, arrow);
            button->setIconSize(QSize(arrow, arrow));
            button->setIcon(QIcon(QLatin1String(icon)));
        }
    };
    restyleArrow("qt_calendar_prevmonth", ":./common/prevmonth.png");
    restyleArrow("qt_calendar_nextmonth", ":./common/nextmonth.png");
    for (const char *name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto *button = calendar_->findChild<QToolButton *>(QLatin1String(name)))
            button->setCursor(Qt::PointingHandCursor);
    }
    if (auto *year = calendar_->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"))) {
        year->setFixedSize(ScaleRounded(80, s), ScaleRounded(28, s));
        year->setStyleSheet(QStringLiteral(
            "QSpinBox{background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: "
            "rgb(219, 219, 219); border-radius: 6px; border-style: inset;padding-left:10px; "
            "padding-right:10px;}QSpinBox::up-arrow {background:transparent;image: "
            "url(:./message/up-arrow.png);width: 20px;height: 20px;}QSpinBox::down-arrow "
            "{background:transparent;image: url(:./message/down-arrow.png);width: 20px;height: 20px;}"));
    }
    calendar_->setStyleSheet(CalendarStyleSheet(s));
}

// The member must be set before the calendar. Moving to another month makes the calendar emit
// currentPageChanged, and that slot works from selected_date_. Going from 10 March to 5 May, the
// slot finds 5 May and keeps it; with the order reversed it would find 10 March and select 10 May.
void UICalendar::SetSelectedDate(const QDate &date)
{
    selected_date_ = date;
    calendar_->setSelectedDate(date);
}

// An invalid date-time formats to an empty string, which is what triggers the switch to the
// current time. Each wheel's index is its value, so 09:05:30 sets the wheels to 9, 5 and 30.
void UICalendar::SetTime(const QDateTime &dateTime)
{
    date_time_ = dateTime;
    QString time = dateTime.toString(tr("hh:mm:ss"));
    if (time.isEmpty()) {
        date_time_ = QDateTime::currentDateTime();
        time = date_time_.toString(tr("hh:mm:ss"));
    }
    const QStringList parts = time.split(QLatin1Char(':'));
    Tumbler *wheels[] = {time_edit_->HourWheel(), time_edit_->MinuteWheel(), time_edit_->SecondWheel()};
    // The format goes through tr(), so the size test keeps a translation with fewer
    // colon-separated parts from being read past its end.
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        wheels[i]->setCurrentIndex(parts.at(i).toInt());
}

void UICalendar::onSetdate(QDate data)
{
    selected_date_ = data;
}

// Moves the selection along with the page, so the highlighted day is the one OK returns. A
// shortened day is stored: 31 January becomes 28 February in 2023, and paging on gives 28 March.
// The new date lies on the page already shown, so selecting it does not change the page again.
void UICalendar::oncurrentPageChanged(int year, int month)
{
    selected_date_ = SameDayInMonth(selected_date_, year, month);
    calendar_->setSelectedDate(selected_date_);
}

// With 5 March 2024 and the wheels at 9, 7 and 0 the text is "03/05/2024 09:07:00".
void UICalendar::onDataOk()
{
    accepted_ = true;
    const QString time = TwoDigits(time_edit_->HourWheel()->currentIndex()) + QLatin1Char(':') +
                         TwoDigits(time_edit_->MinuteWheel()->currentIndex()) + QLatin1Char(':') +
                         TwoDigits(time_edit_->SecondWheel()->currentIndex());
    result_text_ = selected_date_.toString(tr("MM/dd/yyyy")) + QLatin1Char(' ') + time;
    // The date-time is parsed back from the text, so the two agree to the second. Both formats are
    // translatable and must stay in step: this one has to equal the date format above, a space and
    // hh:mm:ss, or the result is invalid.
    date_time_ = QDateTime::fromString(result_text_, tr("MM/dd/yyyy hh:mm:ss"));
    close();
}

// Leaves the date, date-time and result text as they were, so the owner must test IsCleared()
// before using them.
void UICalendar::onDataClear()
{
    cleared_ = true;
    close();
}
