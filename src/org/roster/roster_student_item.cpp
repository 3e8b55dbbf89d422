/*
 * Lays out one row of a student list and turns clicks on it into signals that carry the student's
 * data. The constructor builds the widgets once; setStudentInfo then fills them and stores the
 * values that the two click slots send back out. The full display text is kept apart from the
 * label, because resizeEvent shortens it anew for each width.
 */
#include "roster_student_item.h"

#include "org_window_frame.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

RosterStudentItem::RosterStudentItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , check_box_(new QCheckBox())
    , name_label_(new QLabel())
    , emergency_button_(new BasicDpiAwareWidget<QPushButton>())
{
    const double scale = dpi_scale_;
    auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };
    setFixedHeight(scaled(40));

    // Both the width and the height use %1, so the single argument keeps the indicator square.
    check_box_->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }"
                                             "QCheckBox::indicator:unchecked { image: url(:/common/checkbox_uncheck.png); }"
                                             "QCheckBox::indicator:checked { image: url(:/common/checkbox_checked.png); }")
                                  .arg(scaled(14)));
    name_label_->setFixedHeight(scaled(24));
    name_label_->setTextFormat(Qt::PlainText);
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = name_label_->font();
    font.setPixelSize(qRound(14 * scale));
    name_label_->setFont(font);
    emergency_button_->setFlat(true);
    emergency_button_->setIcon(QIcon(QStringLiteral(":/emergency/ditial_s.png")));
    emergency_button_->setIconSize(QSize(scaled(24), scaled(24)));
    emergency_button_->setFixedHeight(scaled(24));
    emergency_button_->setCursor(Qt::PointingHandCursor);
    SetRichTextToolTip(emergency_button_, tr("Emergency Contacts"));

    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(check_box_);
    row->addSpacing(scaled(2));
    row->addWidget(name_label_);
    row->addStretch();
    row->addWidget(emergency_button_);
    row->addSpacing(scaled(10));
    QWidget *line = MakeOrgLine(nullptr, scaled(1), QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(line);

    // The clicked signal is used rather than toggled, so the setChecked call in setStudentInfo
    // does not report back as if the user had changed the mark.
    connect(check_box_, &QCheckBox::clicked, this, &RosterStudentItem::onCheckboxClicked);
    connect(emergency_button_, &QPushButton::clicked, this, &RosterStudentItem::onEmergencyBtnClicked);
}

RosterStudentItem::~RosterStudentItem() = default;

// May be called again to show another student; every stored value is replaced. The checked
// argument counts only when showCheckBox is true, otherwise the hidden box keeps its former state.
void RosterStudentItem::setStudentInfo(int number, const QString &key, bool showCheckBox, bool checked,
                                       const QString &name, const QString &contacts, const QString &unitId,
                                       const QString &studentId)
{
    // A hidden box takes no room in the layout, so the name moves to the left edge but for the
    // small fixed gap.
    check_box_->setVisible(showCheckBox);
    if (showCheckBox)
        check_box_->setChecked(checked);
    // The name is put in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder. Number 3 and name "Ann" give "3. Ann".
    display_text_ = QStringLiteral("%1. %2").arg(number).arg(name);
    name_label_->setText(display_text_);
    SetRichTextToolTip(name_label_, display_text_);
    key_ = key;
    name_ = name;
    contacts_ = contacts;
    unit_id_ = unitId;
    student_id_ = studentId;
}

void RosterStudentItem::onCheckboxClicked(bool checked)
{
    emit SetStudentChecked(key_, checked);
}

void RosterStudentItem::onEmergencyBtnClicked()
{
    emit ShowAllEmergencyContacts(name_, contacts_, unit_id_, student_id_);
}

void RosterStudentItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // The label's width and the elision follow the row's width as the
    // layout gives it.
    const int room = event->size().width() - ScaleTruncated(55, dpi_scale_);
    name_label_->setMaximumWidth(qMax(0, ScaleTruncated(room, dpi_scale_)));
    QFont font = name_label_->font();
    font.setPixelSize(14);
    // Elision starts from display_text_, not from the label's current text, so a row that grows
    // wider gets its letters back. The width is divided by the scale to match the 14 px measuring
    // font: at scale 2 a 600 px row leaves 490 px, measured as 245. A row too narrow for its fixed
    // parts counts as zero, not as a negative width.
    name_label_->setText(ElideTextToWidth(display_text_, qMax(0, int(room / dpi_scale_)), font));
}
