/*
 * Lists the names of the members a report is made for in a window of its own. The constructor
 * copies the names into waiting_, sorts them and starts a timer; each tick moves a few from
 * waiting_ into labelled rows and shown_. The list stays hidden until waiting_ is empty, then
 * appears complete. The window deletes itself when closed, so it must be created with new.
 */
#include "tl_checkin_report_member_info.h"

#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_pinyin.h"
#include "tl_text_helpers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Twelve names take three ticks, of 5, 5 and 2 names.
constexpr int kNamesPerTick = 5;
constexpr int kTickMs = 2;

} // namespace

CheckinReportMemberInfo::CheckinReportMemberInfo(const CheckinReportMemberStruct &member, QWidget *parent)
    : BasicWidget(parent)
    , member_(member)
    , timer_(new QTimer(this))
    , list_(new QScrollArea)
    , rows_(new QVBoxLayout)
{
    const double s = GetDpiScale();
    setWindowModality(Qt::WindowModal);
    SetTitle(tr("Selected Users"));
    SetFrameFixedSize(400, 400);

    auto *listContent = new QWidget;
    listContent->setStyleSheet(QStringLiteral("background-color: white;"));
    rows_->setSpacing(0);
    rows_->setContentsMargins(0, ScaleRounded(5, s), 0, 0);
    auto *listColumn = new QVBoxLayout(listContent);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->addLayout(rows_);
    listColumn->addStretch();
    list_->setWidgetResizable(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setWidget(listContent);
    // Hidden while rows are being added; the tick that empties waiting_ shows it.
    list_->hide();

    auto *ok = new BasicButton(tr("OK"), 0, 0);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);

    auto *column = new QVBoxLayout(GetContentWidget());
    column->setSpacing(ScaleRounded(10, s));
    column->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), ScaleRounded(10, s));
    column->addWidget(list_, 1);
    column->addWidget(ok, 0, Qt::AlignHCenter);

    for (const CheckInReportMemberInfo &user : qAsConst(member_.report_users))
        waiting_.append(user.name);
    // Compares the pinyin of the lower-case names, so case does not matter. std::sort is not
    // stable, so names with equal keys may come out in either order.
    std::sort(waiting_.begin(), waiting_.end(), [](const QString &a, const QString &b) {
        return ToPinyin(a.toLower()) < ToPinyin(b.toLower());
    });
    connect(timer_, &QTimer::timeout, this, &CheckinReportMemberInfo::onUserTimerOut);
    // The first tick can come only from the event loop, after the constructor is done.
    timer_->start(kTickMs);
}

CheckinReportMemberInfo::~CheckinReportMemberInfo() = default;

void CheckinReportMemberInfo::onUserTimerOut()
{
    for (int i = 0; i < kNamesPerTick && !waiting_.isEmpty(); ++i)
        onAddMemberInfo(waiting_.takeFirst());
    // Tested after the batch, so the tick that adds the last name also stops the timer. With no
    // names at all, the first tick adds nothing and shows an empty list.
    if (waiting_.isEmpty()) {
        timer_->stop();
        list_->show();
    }
}

void CheckinReportMemberInfo::onAddMemberInfo(QString name)
{
    const double s = GetDpiScale();
    auto *label = new QLabel;
    QFont nameFont = label->font();
    nameFont.setPixelSize(ScaleTruncated(14, s));
    label->setFont(nameFont);
    // Keeps QLabel from guessing the format, so a name that contains tags is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFixedHeight(ScaleRounded(30, s));
    label->setAlignment(Qt::AlignVCenter);
    label->setIndent(ScaleRounded(8, s));
    // Only the label gets the shortened name; the tool tip and shown_ keep the full one.
    label->setText(ElideTextToWidth(name, ScaleRounded(350, s), nameFont));
    SetRichTextToolTip(label, name);
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    rows_->addWidget(label);
    rows_->addSpacing(ScaleRounded(5, s));
    rows_->addWidget(line);
    shown_.append(name);
}

void CheckinReportMemberInfo::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // Deferred because the close may come from the OK button's own click, and that button is
    // destroyed with the window. Pointers to the window must not be used once it has closed.
    deleteLater();
}
