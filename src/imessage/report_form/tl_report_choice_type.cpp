/*
 * Shows a window of options and hands back the ones left checked. SetChoiceItems stores the
 * records, and a timer then runs onShowItem, which gets a row per option from the subclass through
 * NewRow and checks those matching a chosen record. Each row holds its own copy of its option, so
 * typed text changes the row's attributes and reaches the caller through Option() when OK is
 * pressed. The single-choice and read-only settings are read while rows are built, so they have to
 * be set by then.
 */
#include "tl_report_choice_type.h"

#include "tl_basic_button.h"
#include "tl_report_preview_fields.h"
#include "tl_report_xml.h"
#include "tl_text_highly_adaptive.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMetaType>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

// The scale is truncated but never below one pixel: 1.5 gives 1, while 0.75 would give 0 and no
// visible line without the lower bound.
QWidget *NewSeparator(QWidget *parent, double scale)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(std::max(1, static_cast<int>(scale)));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    return line;
}

// Indicator size of the rows' buttons.
int IndicatorSize()
{
    return static_cast<int>(14 * GetDpiScaleFactor());
}

// The edit starts hidden because rows of ordinary options carry one too; ShowOtherText reveals it.
BasicDpiAwareWidget<QLineEdit> *NewOtherTextEdit(QWidget *parent)
{
    auto *edit = new BasicDpiAwareWidget<QLineEdit>(parent);
    edit->setStyleSheet(ReportInputStyle());
    edit->setFixedHeight(ScaleTruncated(30, edit->GetDpiScale()));
    QFont font = edit->font();
    font.setPixelSize(14);
    edit->SetScaledFont(font);
    edit->hide();
    return edit;
}

} // namespace

QList<ReportItemRecord> SortOptionsByIndex(const QList<ReportItemRecord> &options)
{
    QList<ReportItemRecord> sorted = options;
    // The sort is stable, so options sharing an index keep the order they came in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ReportItemRecord &a, const ReportItemRecord &b) { return a.index < b.index; });
    return sorted;
}

TLChoicePickerRow::TLChoicePickerRow(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , check_box(new BasicDpiAwareWidget<QCheckBox>(this))
    , radio_button(new BasicDpiAwareWidget<QRadioButton>(this))
    , label(new TLTextHighlyAdaptive(this))
    , row_(new QHBoxLayout())
{
    const QString size = QString::number(IndicatorSize());
    check_box->setCursor(Qt::PointingHandCursor);
    check_box->setFixedWidth(ScaleTruncated(20, dpi_scale_));
    check_box->setObjectName(QStringLiteral("common_check_box"));
    check_box->setStyleSheet(
        QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }").arg(size));
    radio_button->setCursor(Qt::PointingHandCursor);
    radio_button->setFixedWidth(ScaleTruncated(20, dpi_scale_));
    radio_button->setObjectName(QStringLiteral("themed_radio_button"));
    radio_button->setStyleSheet(
        QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }").arg(size));
    // The row starts as a check box to match mode 0; onShowItem sets the visibility again once it
    // knows the mode.
    radio_button->hide();
    label->SetFontPixelSizeScaled(14);
    label->SetFixedWidthScaled(450, false);

    auto *buttons = new QVBoxLayout();
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(check_box, 0, Qt::AlignVCenter);
    buttons->addWidget(radio_button, 0, Qt::AlignVCenter);
    row_->setSpacing(0);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->addLayout(buttons);
    row_->addWidget(label);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(ScaleTruncated(5, dpi_scale_));
    column->addLayout(row_);
    column->addSpacing(ScaleTruncated(5, dpi_scale_));
    column->addWidget(NewSeparator(this, dpi_scale_));

    // A user's click emits clicked, while setChecked does not. Relaying it as the row's own signal
    // makes the row, not the button, the sender() that onChecked compares.
    connect(check_box, &QCheckBox::clicked, this, &TLChoicePickerRow::SigChecked);
    connect(radio_button, &QRadioButton::clicked, this, &TLChoicePickerRow::SigChecked);
}

TLChoicePickerRow::~TLChoicePickerRow() = default;

void TLChoicePickerRow::SetOption(const ReportItemRecord &option)
{
    index = option.index;
    tag = option.tag;
    attributes = option.attributes;
    // The type is looked up before the loop because "name" may come ahead of it in the attributes.
    const QString type = FirstAttribute(attributes, QStringLiteral("type"));
    for (const auto &pair : option.attributes) {
        if (pair.first != QLatin1String("name"))
            continue;
        if (IsOtherOptionType(type)) {
            // The caption takes 60 and the text beside it 380, together 440, within the 450 of an
            // ordinary row's label.
            label->SetFixedWidthScaled(60, false);
            label->SetShowText(tr("Other"));
            ShowOtherText(pair.second);
        } else {
            label->SetShowText(pair.second);
        }
    }
}

bool TLChoicePickerRow::IsChosen() const
{
    return mode == 1 ? radio_button->isChecked() : check_box->isChecked();
}

void TLChoicePickerRow::SetChosen(bool chosen)
{
    QAbstractButton *button = mode == 1 ? static_cast<QAbstractButton *>(radio_button) : check_box;
    const QSignalBlocker quiet(button);
    button->setChecked(chosen);
}

// With the text y, the attributes type=a, name=x, id=2 become type=a, id=2, name=y. An option
// without a "name" stays unchanged, and of several only the first is replaced.
void TLChoicePickerRow::TakeTypedName(const QString &text)
{
    for (int at = 0; at < attributes.size(); ++at) {
        if (attributes.at(at).first == QLatin1String("name")) {
            attributes.removeAt(at);
            attributes.append(qMakePair(QStringLiteral("name"), text));
            return;
        }
    }
}

TLReportChoiceTypeItem::TLReportChoiceTypeItem(QWidget *parent)
    : TLChoicePickerRow(parent)
    , other_text(NewOtherTextEdit(this))
{
    row_->addWidget(other_text);
    row_->addStretch();
    // The cursor also moves on a click or an arrow key, so the slot can run with the text
    // unchanged.
    connect(other_text, &QLineEdit::cursorPositionChanged, this, &TLReportChoiceTypeItem::onCursorPositionChanged);
}

TLReportChoiceTypeItem::~TLReportChoiceTypeItem() = default;

void TLReportChoiceTypeItem::ShowOtherText(const QString &text)
{
    other_text->setFixedWidth(ScaleTruncated(380, dpi_scale_));
    other_text->show();
    // Filling the row is not an edit: it neither selects the row nor renames it.
    const QSignalBlocker quiet(other_text);
    other_text->setText(text);
}

void TLReportChoiceTypeItem::onCursorPositionChanged(int oldPos, int newPos)
{
    Q_UNUSED(oldPos)
    Q_UNUSED(newPos)
    TakeTypedName(other_text->text());
    // In a multiple choice typing changes the name alone, and the check box stays as the user left
    // it.
    if (mode != 1)
        return;
    const bool typed = !other_text->text().trimmed().isEmpty();
    // SetChosen is silent, so SigChecked is emitted by hand to let the picker clear the other
    // rows. Blank text, spaces included, emits false, which onChecked ignores.
    SetChosen(typed);
    emit SigChecked(typed);
}

// Exactly one of other_text and other_view is created and the other stays null; ShowOtherText
// tells the two kinds of row apart by that.
TLTaskmChoiceTypeItem::TLTaskmChoiceTypeItem(QWidget *parent, int readOnly) : TLChoicePickerRow(parent)
{
    if (readOnly == 0) {
        other_text = NewOtherTextEdit(this);
        row_->addWidget(other_text);
        connect(other_text, &QLineEdit::cursorPositionChanged, this, &TLTaskmChoiceTypeItem::onCursorPositionChanged);
        // textChanged covers edits that leave the cursor in place, such as Delete removing the
        // character after it. When one keystroke runs both slots, the second just stores the same
        // name again.
        connect(other_text, &QLineEdit::textChanged, this, &TLTaskmChoiceTypeItem::onNameTextChanged);
    } else {
        other_view = new TLTextHighlyAdaptive(this);
        other_view->SetFontPixelSizeScaled(14);
        other_view->SetFixedWidthScaled(380, true);
        other_view->setStyleSheet(
            QStringLiteral("background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: "
                           "rgb(219, 219, 219); border-radius: 6px; border-style: inset;"));
        other_view->hide();
        row_->addWidget(other_view);
        // A disabled button takes no clicks, but SetChosen can still check it, so chosen options
        // show and OK still returns them.
        check_box->setEnabled(false);
        radio_button->setEnabled(false);
    }
    row_->addStretch();
}

TLTaskmChoiceTypeItem::~TLTaskmChoiceTypeItem() = default;

void TLTaskmChoiceTypeItem::ShowOtherText(const QString &text)
{
    if (other_text) {
        other_text->setFixedWidth(ScaleTruncated(380, dpi_scale_));
        other_text->show();
        // Unblocked, setText could run the slots and move "name" to the end of the attributes
        // before the user typed anything.
        const QSignalBlocker quiet(other_text);
        other_text->setText(text);
        return;
    }
    other_view->show();
    other_view->SetShowText(text);
    // Short text is raised to the height of the editable rows' line edit; a taller view keeps its
    // height.
    if (other_view->height() < ScaleTruncated(30, dpi_scale_))
        other_view->setFixedHeight(ScaleTruncated(30, dpi_scale_));
}

void TLTaskmChoiceTypeItem::onCursorPositionChanged(int oldPos, int newPos)
{
    Q_UNUSED(oldPos)
    Q_UNUSED(newPos)
    TakeTypedName(other_text->text());
}

void TLTaskmChoiceTypeItem::onNameTextChanged(QString text)
{
    TakeTypedName(text);
}

TLChoicePicker::TLChoicePicker(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics())
    , scroll_area(new BasicDpiAwareWidget<QScrollArea>())
    , option_list(new BasicDpiAwareLayout<QVBoxLayout>())
    , ok_button_(new BasicButton(tr("OK"), 0, 1))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(500, 419);
    SetTitle(tr("Please Select"));

    scroll_area->setWidgetResizable(true);
    scroll_area->setStyleSheet(QStringLiteral("border: none; background:white;"));
    scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget();
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setSpacing(0);
    const int side = ScaleTruncated(10, dpi_scale_);
    innerLayout->setContentsMargins(side, 0, side, 0);
    option_list->setSpacing(0);
    option_list->setContentsMargins(0, 0, 0, 0);
    // Rows get a nested layout, so those appended later stay above the stretch, which takes the
    // spare height and keeps them at the top.
    innerLayout->addLayout(option_list);
    innerLayout->addStretch(2);
    scroll_area->setWidget(inner);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(ok_button_);
    buttons->addStretch();
    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, side);
    content->addWidget(NewSeparator(GetContentWidget(), dpi_scale_));
    content->addWidget(scroll_area);
    content->addSpacing(side);
    content->addLayout(buttons);

    connect(ok_button_, &QPushButton::clicked, this, &TLChoicePicker::onPressOk);
    connect(this, &BasicWidget::CloseWnd, this, &TLChoicePicker::onCloseUI);
}

TLChoicePicker::~TLChoicePicker() = default;

void TLChoicePicker::SetSingleChoice(bool isSingle)
{
    single = isSingle ? 1 : 0;
}

void TLChoicePicker::SetChoiceItems(QList<ReportItemRecord> allOptions, QList<ReportItemRecord> chosenOptions)
{
    options = allOptions;
    chosen = chosenOptions;
    // The picker is the timer's context, so the call is dropped if the picker is destroyed first.
    // Until it runs there are no rows, and OK would report an empty list. onShowItem appends
    // without clearing, so a picker is meant to be filled once.
    QTimer::singleShot(10, this, &TLChoicePicker::onShowItem);
}

QList<TLChoicePickerRow *> TLChoicePicker::Rows() const
{
    return ordered_rows_;
}

void TLChoicePicker::onShowItem()
{
    setCursor(Qt::WaitCursor);
    for (const ReportItemRecord &option : options) {
        TLChoicePickerRow *row = NewRow();
        connect(row, &TLChoicePickerRow::SigChecked, this, &TLChoicePicker::onChecked);
        row->mode = single;
        row->check_box->setVisible(single == 0);
        row->radio_button->setVisible(single == 1);
        row->SetOption(option);
        option_list->addWidget(row);
        rows.insert(row, option.index);
        // QHash has no defined iteration order, so the display order is kept in this list.
        ordered_rows_.append(row);
    }
    // Only the index of a chosen record is read, so the text shown for "Other" comes from options.
    // A chosen index without a row is skipped, and of rows sharing an index the first is checked.
    for (const ReportItemRecord &option : chosen) {
        for (TLChoicePickerRow *row : ordered_rows_) {
            if (row->index == option.index) {
                row->SetChosen(true);
                break;
            }
        }
    }
    setCursor(Qt::ArrowCursor);
}

void TLChoicePicker::onCloseUI()
{
    close();
}

void TLChoicePicker::onPressOk()
{
    QList<ReportItemRecord> picked;
    for (TLChoicePickerRow *row : ordered_rows_) {
        if (row->IsChosen())
            picked.append(row->Option());
    }
    // Rows displayed with indices 3, 1 are reported as 1, 3. With nothing checked the list is
    // empty but still emitted.
    EmitPicked(SortOptionsByIndex(picked));
    close();
}

void TLChoicePicker::onChecked(bool checked)
{
    if (single != 1 || !checked)
        return;
    // Qt's automatic exclusion works among radio buttons of one parent, and here each has its own
    // row, so the others are cleared by hand. sender() is set only when a signal runs this slot;
    // after a direct call it would be null and no row would be spared.
    for (TLChoicePickerRow *row : ordered_rows_) {
        if (row != sender())
            row->SetChosen(false);
    }
}

void TLChoicePicker::closeEvent(QCloseEvent *event)
{
    // Deletion waits for the event loop, so the base handler and onPressOk, still running when OK
    // closes the window, finish on a live object. The picker therefore has to be created with new.
    deleteLater();
    BasicWidget::closeEvent(event);
}

TLReportChoiceType::TLReportChoiceType(QWidget *parent) : TLChoicePicker(parent)
{
    // A queued connection looks up SigSelectOk's argument type by this name.
    qRegisterMetaType<SelectXmlCommonItemStruct>("SelectXmlCommonItemStruct");
}

TLReportChoiceType::~TLReportChoiceType() = default;

TLChoicePickerRow *TLReportChoiceType::NewRow()
{
    return new TLReportChoiceTypeItem(this);
}

void TLReportChoiceType::EmitPicked(const QList<ReportItemRecord> &picked)
{
    emit SigSelectOk(SelectXmlCommonItemStruct{picked});
}

TLTaskmChoiceType::TLTaskmChoiceType(QWidget *parent) : TLChoicePicker(parent) {}

TLTaskmChoiceType::~TLTaskmChoiceType() = default;

void TLTaskmChoiceType::SetReadOnly(int readOnly)
{
    read_only_ = readOnly;
}

TLChoicePickerRow *TLTaskmChoiceType::NewRow()
{
    return new TLTaskmChoiceTypeItem(this, read_only_);
}

void TLTaskmChoiceType::EmitPicked(const QList<ReportItemRecord> &picked)
{
    emit SigSelectOk(SelectTaskmCommonItemStruct{picked});
}
