/*
 * Builds one row of an open checklist and saves what the user enters in it. setStep() lays out the
 * title, the answer control for the step's kind and the stored time. After that the answer
 * handlers update step_, refresh the time line and end in report(), which sends the whole step, or
 * withdraws it once neither an answer nor a comment is left. answered_ carries the control's state
 * over to the comment handler, which does not look at the control itself.
 */
#include "checklist_item.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_highly_adaptive.h"
#include "zr_comment_input.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The size is cut, not rounded: a scale of 1.25 gives 17.5 and so 17 pixels. Both %1 marks take
// the same value, which keeps the box square.
QString CheckIndicatorStyle(double scale)
{
    return QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
        .arg(int(14 * scale));
}

} // namespace

// Sets up the parts that do not depend on the step's kind. The title, comment button and answer
// controls stay null until setStep(), so the slots must not run before it.
ChecklistItem::ChecklistItem(QWidget *parent)
    : QWidget(parent)
    , date_format_(tr("MM/dd/yyyy hh:mm:ss"))
    , title_row_(new QHBoxLayout())
    , text_area_(new QWidget())
    , option_list_(new QVBoxLayout())
    , time_view_(new BasicDpiAwareWidget<QTextBrowser>())
{
    const double scale = GetDpiScaleFactor();
    time_view_->setFixedHeight(qRound(20 * scale));
    QFont timeFont = time_view_->font();
    timeFont.setPixelSize(qRound(10 * scale));
    time_view_->setFont(timeFont);
    time_view_->setReadOnly(true);
    time_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    time_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    time_view_->setStyleSheet(QStringLiteral("color:rgb(84,84,84);border-width:0;border-style:outset;"));
    time_view_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    time_view_->hide();

    auto *separator = new QWidget();
    // Keeps the line visible at scales below 0.5, which would round to 0.
    separator->setFixedHeight(qMax(1, qRound(scale)));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));

    title_row_->setSpacing(0);
    title_row_->setContentsMargins(0, 0, 0, 0);
    title_row_->setAlignment(Qt::AlignVCenter);
    option_list_->setSpacing(0);
    option_list_->setContentsMargins(0, 0, 0, 0);
    option_list_->setAlignment(Qt::AlignVCenter);

    // The layout makes this row the parent of all that is added to it, so the widgets created
    // without a parent are deleted with the row.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(qRound(6 * scale));
    layout->addLayout(title_row_);
    layout->addStretch();
    layout->addWidget(text_area_);
    layout->addLayout(option_list_);
    layout->addStretch();
    layout->addSpacing(qRound(2 * scale));
    layout->addWidget(time_view_);
    layout->addSpacing(qRound(4 * scale));
    layout->addWidget(separator);
    layout->setAlignment(Qt::AlignTop);
}

ChecklistItem::~ChecklistItem() = default;

// Call it once for each row: it adds controls and removes none, so a second call would leave the
// first set in place.
void ChecklistItem::setStep(const ChecklistStepInfo &step, const QStringList &optionNames)
{
    option_names_ = optionNames;
    step_ = step;
    buildTitleRow();
    text_area_->setFixedHeight(0);
    text_area_->setVisible(step_.kind == ChecklistStepInfo::Textbox);
    switch (step_.kind) {
    case ChecklistStepInfo::Checkbox:
        answered_ = step_.checked;
        break;
    case ChecklistStepInfo::Textbox:
        buildTextBox();
        break;
    case ChecklistStepInfo::Dropdown:
    case ChecklistStepInfo::MultiDropdown:
        buildOptions();
        break;
    default:
        break;
    }
    // The 12 is the sum of the spacings 6, 2 and 4 in the constructor at scale 1. A title of 20
    // pixels over a text area of 60 gives 92, and showTimeText() makes that 112 when there is a
    // time.
    height_ = title_view_->height() + text_area_->height() + 12;
    for (TLTextHighlyAdaptive *view : qAsConst(option_views_))
        height_ += view->height();
    showTimeText();
}

void ChecklistItem::buildTitleRow()
{
    const double scale = GetDpiScaleFactor();
    title_view_ = new TLTextHighlyAdaptive();
    title_view_->setReadOnly(true);
    title_view_->SetFontPixelSizeScaled(15);
    title_view_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    title_view_->SetFixedWidthScaled(step_.kind == ChecklistStepInfo::Checkbox ? 690 : 710, false);
    // Escapes the title and opens only the web addresses it holds.
    title_view_->SetShowText(step_.title);

    comment_button_ = new BasicDpiAwareWidget<QPushButton>();
    comment_button_->setFixedSize(qRound(24 * scale), qRound(24 * scale));
    comment_button_->setFlat(true);
    comment_button_->setIconSize(comment_button_->size());
    SetRichTextToolTip(comment_button_, tr("Comment"));
    updateCommentIcon();
    connect(comment_button_, &QPushButton::clicked, this, &ChecklistItem::onCommentBtnClicked);

    if (step_.kind == ChecklistStepInfo::Checkbox) {
        name_check_ = new BasicDpiAwareWidget<QCheckBox>();
        name_check_->setObjectName(QStringLiteral("common_check_box"));
        name_check_->setStyleSheet(CheckIndicatorStyle(scale));
        name_check_->setChecked(step_.checked);
        // clicked is not emitted by setChecked(), so restoring a stored tick does not save it
        // again.
        connect(name_check_, &QCheckBox::clicked, this, &ChecklistItem::onNameCheckBox);
        title_row_->addWidget(name_check_, 0, Qt::AlignLeft);
    }
    title_row_->addWidget(title_view_, 0, Qt::AlignLeft);
    title_row_->addStretch();
    title_row_->addWidget(comment_button_, 0, Qt::AlignRight);
}

void ChecklistItem::buildTextBox()
{
    const double scale = GetDpiScaleFactor();
    answered_ = !step_.text.trimmed().isEmpty();
    text_area_->setFixedHeight(qRound(60 * scale));
    auto *box = new QHBoxLayout(text_area_);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    text_edit_ = new BasicDpiAwareWidget<QTextEdit>();
    text_edit_->setAcceptRichText(false);
    // The text goes in before the signal is connected. textChanged also fires for changes made in
    // code, so the other order would stamp a new time on a step just by showing it.
    text_edit_->setPlainText(step_.text);
    text_edit_->setFixedHeight(qRound(50 * scale));
    QFont font = text_edit_->font();
    font.setPixelSize(qRound(14 * scale));
    text_edit_->setFont(font);
    text_edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color:rgb(84,84,84);border: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    box->addWidget(text_edit_);
    box->addSpacing(qRound(10 * scale));
    connect(text_edit_, &QTextEdit::textChanged, this, &ChecklistItem::onTextChanged);
}

// Single choice uses check boxes too, which lets the user take the choice back. Stored text that
// matches no option name leaves all boxes unticked, yet the step still counts as answered.
void ChecklistItem::buildOptions()
{
    const double scale = GetDpiScaleFactor();
    const bool single = step_.kind == ChecklistStepInfo::Dropdown;
    const QStringList chosen = step_.text.split(kChecklistOptionSeparator);
    for (const QString &name : qAsConst(option_names_)) {
        auto *box = new BasicDpiAwareWidget<QCheckBox>();
        if (single) {
            box->setObjectName(QStringLiteral("org_radio_button"));
            box->setChecked(name == step_.text);
            connect(box, &QCheckBox::clicked, this, &ChecklistItem::onDropdownChecked);
        } else {
            box->setObjectName(QStringLiteral("common_check_box"));
            box->setStyleSheet(CheckIndicatorStyle(scale));
            box->setChecked(chosen.contains(name));
            connect(box, &QCheckBox::clicked, this, &ChecklistItem::onMultiDropdownChecked);
        }
        auto *view = new TLTextHighlyAdaptive();
        view->setReadOnly(true);
        view->SetFontPixelSizeScaled(14);
        view->SetFixedWidthScaled(700, false);
        view->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(84,84,84);"));
        view->setPlainText(name);
        auto *line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->addWidget(box);
        line->addWidget(view);
        line->addStretch();
        option_list_->addLayout(line);
        option_boxes_ << box;
        option_views_.insert(box, view);
    }
    answered_ = !step_.text.trimmed().isEmpty();
}

// The row has a fixed height, so it must grow and shrink with the time line. The handlers store a
// single space for "no time", which is why the text is trimmed before the test.
void ChecklistItem::showTimeText()
{
    const bool shown = !step_.timeText.trimmed().isEmpty();
    setFixedHeight(height_ + (shown ? 20 : 0));
    time_view_->setVisible(shown);
    time_view_->setText(step_.timeText);
}

void ChecklistItem::updateCommentIcon()
{
    comment_button_->setIcon(QIcon(step_.comment.trimmed().isEmpty()
                                       ? QStringLiteral(":/emergency/org_checklist_comment_empty.png")
                                       : QStringLiteral(":/emergency/org_checklist_comment_normal.png")));
}

QString ChecklistItem::nowText() const
{
    return QDateTime::currentDateTime().toString(date_format_);
}

// Ticking stamps a new time. Unticking keeps the old time and saves if there is a comment; without
// one it blanks the time and withdraws the step.
void ChecklistItem::onNameCheckBox(bool checked)
{
    answered_ = checked;
    step_.checked = checked;
    const bool noComment = step_.comment.trimmed().isEmpty();
    if (checked)
        step_.timeText = nowText();
    else if (noComment)
        step_.timeText = QStringLiteral(" ");
    showTimeText();
    report(!checked && noComment);
}

// Runs on each edit, so every keystroke reaches the library. Clearing the text while a comment
// remains stamps a new time and saves; without a comment the step is withdrawn.
void ChecklistItem::onTextChanged()
{
    step_.text = text_edit_->toPlainText();
    answered_ = !step_.text.trimmed().isEmpty();
    const bool blank = !answered_ && step_.comment.trimmed().isEmpty();
    step_.timeText = blank ? QStringLiteral(" ") : nowText();
    showTimeText();
    report(step_.timeText.trimmed().isEmpty() && step_.text.trimmed().isEmpty());
}

// The clicked box is known only through sender(), so a signal has to call this slot. With no
// sender, ticking would clear every box and store an empty text.
void ChecklistItem::onDropdownChecked(bool checked)
{
    answered_ = checked;
    auto *sender = qobject_cast<QCheckBox *>(QObject::sender());
    if (checked) {
        // Unticking the others does not come back into this slot, as only clicked is connected.
        for (QCheckBox *box : qAsConst(option_boxes_))
            if (box != sender)
                box->setChecked(false);
        step_.timeText = nowText();
        TLTextHighlyAdaptive *view = option_views_.value(sender);
        step_.text = view ? view->toPlainText() : QString();
    } else {
        if (step_.comment.trimmed().isEmpty()) {
            step_.comment.clear();
            step_.timeText = QStringLiteral(" ");
        }
        // If a comment is left, only the choice goes: the record keeps its comment and its old
        // time.
        step_.text.clear();
    }
    showTimeText();
    report(!answered_ && step_.comment.trimmed().isEmpty(), {step_.text});
}

// Reads all boxes again, so the flag passed in is not needed and the text follows the order of the
// options: ticking C and then A stores A, C.
void ChecklistItem::onMultiDropdownChecked(bool)
{
    QStringList ticked;
    for (QCheckBox *box : qAsConst(option_boxes_))
        if (box->isChecked())
            ticked << option_views_.value(box)->toPlainText();
    answered_ = !ticked.isEmpty();
    const bool noComment = step_.comment.trimmed().isEmpty();
    if (ticked.isEmpty() && noComment) {
        step_.timeText = QStringLiteral(" ");
        step_.text.clear();
    } else {
        // Also reached with nothing ticked if there is a comment; the joined text is then empty.
        step_.timeText = nowText();
        step_.text = ticked.join(kChecklistOptionSeparator);
    }
    showTimeText();
    report(ticked.isEmpty() && noComment, ticked);
}

void ChecklistItem::onCommentBtnClicked()
{
    ZR_CommentInput *dialog = ZR_CommentInput::showCommentInput(step_.comment.trimmed(), this);
    connect(dialog, &ZR_CommentInput::updateComment, this, &ChecklistItem::onUpdateComment);
}

// Removing the comment from an answered step keeps its time and saves it. On an unanswered step it
// clears the time, and the step is withdrawn.
void ChecklistItem::onUpdateComment(QString comment)
{
    step_.comment = comment;
    updateCommentIcon();
    if (!comment.trimmed().isEmpty())
        step_.timeText = nowText();
    else if (!answered_)
        step_.timeText.clear();
    showTimeText();
    report(step_.timeText.trimmed().isEmpty() && step_.comment.trimmed().isEmpty(), [this] {
        if (step_.kind == ChecklistStepInfo::Dropdown)
            return QStringList{step_.text};
        // Splitting an empty text would give a list with one empty name, so the list stays empty
        // when nothing is ticked.
        if (step_.kind == ChecklistStepInfo::MultiDropdown && !step_.text.isEmpty())
            return step_.text.split(kChecklistOptionSeparator);
        return QStringList();
    }());
}

// The key has to split into five parts in the order used below. With six, as when a name holds the
// separator, all ids are sent empty rather than shifted by one; a shorter key is padded at the
// end.
void ChecklistItem::report(bool withdraw, const QStringList &options)
{
    QStringList parts = step_.key.split(kChecklistKeySeparator);
    if (parts.size() > 5)
        parts.clear();
    while (parts.size() < 5)
        parts << QString();
    BLLController *controller = BLLController::GetInstance();
    bool result = false;
    if (withdraw) {
        controller->BllChecklistsItemCancel({parts[0], parts[1], parts[2], parts[3], parts[4]}, &result);
        return;
    }
    BllChecklistsItemCheckedOrUpdateStructIn in;
    in.role = parts[0];
    in.disaster = parts[1];
    in.action = parts[2];
    in.building_id = parts[3];
    in.checkitem_id = parts[4];
    // A blank time text sends 0.
    const QDateTime when = QDateTime::fromString(step_.timeText, date_format_);
    // The shown text is the row's only copy of the time, so fractions are lost: an answer given at
    // 10:20:30.456 is sent as 10:20:30.000.
    in.timestamp = when.isValid() ? when.toMSecsSinceEpoch() : 0;
    in.comment = step_.comment;
    in.is_checked = step_.checked;
    in.text_info = step_.text;
    in.option = options;
    controller->BllChecklistsItemCheckedOrUpdate(in, &result);
}
