/*
 * Shows a sub-task's name above a line of report details and emits SigItemClicked when the row is
 * pressed. The constructor creates the parts once, and SetReportStatus then chooses which of them
 * are visible. The full name and reporter are kept in m_subtaskName and m_reporterName, because
 * each resize wraps or elides them anew. ShowName does the name's layout and runs after a change
 * of name, status or size.
 */
#include "tl_subtask_details_tpl_ui.h"

#include "tl_rich_text_tool_tip.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

TLSubtaskDetailsTplUI::TLSubtaskDetailsTplUI(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    const double s = GetDpiScale();
    setCursor(Qt::PointingHandCursor);
    m_name = TaskRowLabel(15, QString(), this);
    m_name->setWordWrap(true);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_reporter = TaskRowLabel(12, QStringLiteral("color: #656b70;"), this);
    m_reporter->setFixedHeight(qRound(25 * s));
    m_bar = TaskRowBar(1, 18, this);
    m_time = TaskRowLabel(10, QStringLiteral("color: #717980;"), this);
    m_time->setFixedSize(qRound(120 * s), qRound(25 * s));
    m_double = new QPushButton(this);
    m_double->setFlat(true);
    m_double->setStyleSheet(QStringLiteral("border: none;"));
    m_double->setFixedSize(qRound(12 * s), qRound(12 * s));
    m_double->setIcon(QIcon(QStringLiteral(":/message/channel_goin_icon.png")));
    m_double->setIconSize(m_double->size());
    m_double->setCursor(Qt::PointingHandCursor);
    m_double->setFocusPolicy(Qt::NoFocus);
    m_unreported = TaskRowLabel(12, QStringLiteral("color: red;"), this);
    m_unreported->setText(tr("Unreported"));
    m_unreported->setFixedSize(qRound(70 * s), qRound(25 * s));
    m_unreported->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_single = TaskRowChevron(this);
    m_single->setCursor(Qt::PointingHandCursor);
    m_single->setFocusPolicy(Qt::NoFocus);
    m_reported = TaskRowLabel(12, QStringLiteral("color: #94da74;"), this);
    m_reported->setText(tr("Reported"));
    m_reported->setFixedSize(qRound(90 * s), qRound(25 * s));
    m_reported->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A button consumes the left presses on it, so both are wired to the row's signal directly;
    // otherwise a click on an arrow would do nothing.
    connect(m_double, &QPushButton::clicked, this, &TLSubtaskDetailsTplUI::SigItemClicked);
    connect(m_single, &QPushButton::clicked, this, &TLSubtaskDetailsTplUI::SigItemClicked);

    auto *reportLine = new QHBoxLayout;
    reportLine->setSpacing(qRound(5 * s));
    reportLine->addWidget(m_reporter);
    reportLine->addWidget(m_bar);
    reportLine->addWidget(m_time);
    reportLine->addStretch();
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_name);
    left->addLayout(reportLine);
    auto *unreportedLine = new QHBoxLayout;
    unreportedLine->setSpacing(qRound(5 * s));
    unreportedLine->addWidget(m_unreported);
    unreportedLine->addWidget(m_single);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(m_double, 0, Qt::AlignRight | Qt::AlignTop);
    right->addStretch();
    right->addLayout(unreportedLine);
    right->addWidget(m_reported, 0, Qt::AlignRight | Qt::AlignBottom);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(qRound(5 * s));
    layout->setContentsMargins(qRound(15 * s), qRound(10 * s), qRound(15 * s), qRound(10 * s));
    layout->addLayout(left);
    layout->addStretch();
    layout->addLayout(right);
    // Has to come after the parts are created: it hides each status part and lays out m_name, and
    // these pointers have no value before the lines above.
    SetReportStatus(-1);
}

TLSubtaskDetailsTplUI::~TLSubtaskDetailsTplUI() = default;

void TLSubtaskDetailsTplUI::SetReportStatus(int status)
{
    m_status = status;
    // Hiding everything first means a change from one status to another leaves nothing of the
    // former on show. For values other than 0 and 1 the line stays empty.
    for (QWidget *part : {static_cast<QWidget *>(m_reported), static_cast<QWidget *>(m_unreported),
                          static_cast<QWidget *>(m_double), static_cast<QWidget *>(m_single), m_bar,
                          static_cast<QWidget *>(m_reporter), static_cast<QWidget *>(m_time)})
        part->hide();
    if (status == 1) {
        for (QWidget *part : {static_cast<QWidget *>(m_reported), static_cast<QWidget *>(m_double), m_bar,
                              static_cast<QWidget *>(m_reporter), static_cast<QWidget *>(m_time)})
            part->show();
    } else if (status == 0) {
        m_unreported->show();
        m_single->show();
    }
    // The name's width depends on m_status, so it is wrapped again: a change from 1 to 2 gives it
    // 120 px more.
    ShowName();
}

void TLSubtaskDetailsTplUI::SetReportUser(const QString &name, qint64 report_time)
{
    m_reporterName = name;
    // Unscaled pixels: a row 600 wide leaves 320 for the reporter's name.
    const int width = UnscaledWidth(this->width(), GetDpiScale()) - 280;
    m_reporter->setText(ElideTextToWidth(name, width, m_reporter->font()));
    // Carries the full name, as the label may show it cut off.
    m_reporter->setToolTip(RichTextToolTip(name, QFontMetrics(m_reporter->font())));
    m_time->setText(TaskTimeText(report_time));
}

void TLSubtaskDetailsTplUI::SetSubtaskName(const QString &name)
{
    m_subtaskName = name;
    ShowName();
}

int TLSubtaskDetailsTplUI::NameWidth() const
{
    // A row 500 wide gives the name 470 px at status 2 and 350 px otherwise, where the right-hand
    // parts need room.
    return UnscaledWidth(width(), GetDpiScale()) - (m_status == 2 ? 30 : 150);
}

void TLSubtaskDetailsTplUI::ShowName()
{
    // The floor keeps the width positive on a narrow row: at 100 px and status 0 the result would
    // be -50, so 10 is used. The text is then wrapped 5 px narrower than the label.
    const int width = qMax(10, NameWidth());
    m_name->setFixedWidth(qRound(width * GetDpiScale()));
    m_name->setText(WrapWordsToWidth(m_subtaskName, m_name->font(), width - 5));
}

void TLSubtaskDetailsTplUI::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    // Status 2 alone suppresses the signal; the initial -1 emits it just as 0 and 1 do.
    if (m_status != 2)
        emit SigItemClicked();
}

void TLSubtaskDetailsTplUI::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    ShowName();
    m_reporter->setText(ElideTextToWidth(m_reporterName, UnscaledWidth(width(), GetDpiScale()) - 280, m_reporter->font()));
}
