/*
 * Builds the widgets for a report form's single fields: a caption with an editor, an answer view,
 * a switch or nothing beside or below it. Answers stay in the editors and public members, where
 * the owner reads them. Layout follows width: a resize event is turned into logical units, the
 * caption is laid out again for them, and its new height moves what lies below. For a read-only
 * report, ShowAnswerView must come after the editor has its text, because it copies that text once
 * and then hides the editor.
 */
#include "tl_report_preview_fields.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_calendar.h"
#include "tl_line_edit.h"
#include "tl_pain_text_edit.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_report_xml.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The caption helpers take logical units, so the event's device pixels are divided by the scale
// and the fraction is dropped: 800 pixels at 1.5 give 533.
int LogicalWidth(const QResizeEvent *event)
{
    return static_cast<int>(event->size().width() / GetDpiScaleFactor());
}

// A field's texts are laid out for its width alone: a field that only grows
// or shrinks in height (a form laid out again around it) lays out nothing.
bool WidthChanged(const QResizeEvent *event)
{
    return event->size().width() != event->oldSize().width();
}

} // namespace

QString ReportInputStyle()
{
    return QStringLiteral("background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: "
                          "rgb(219, 219, 219); border-radius: 6px; border-style: inset;padding-left:10px; "
                          "padding-right:10px;");
}

QString ReportTimeText(const QDateTime &dateTime)
{
    // Both texts go in with one arg call, so a percent sign in a translated date format cannot be
    // taken for the second placeholder. The time is written as 24-hour text first, such as 21:30,
    // and FormatTimeAmPm makes the 12-hour form from it.
    return QStringLiteral("%1 %2").arg(dateTime.date().toString(QObject::tr("MM/dd/yyyy")),
                                       FormatTimeAmPm(dateTime.time().toString(QObject::tr("hh:mm"))));
}

QPoint ReportCalendarPosition(const QPoint &cursor, const QRect &screen, double scale)
{
    // top() + height() is the first row below the screen; QRect::bottom() would be one less. At
    // scale 1 on a screen from 0 to 1080, a cursor at 700 needs 1025, which fits, so the calendar
    // opens at 715; a cursor at 800 needs 1125, so it opens at 460.
    const int bottom = screen.top() + screen.height();
    const int y = cursor.y() + 325 * scale > bottom ? static_cast<int>(cursor.y() - 340 * scale)
                                                    : static_cast<int>(cursor.y() + 15 * scale);
    return QPoint(static_cast<int>(cursor.x() - 290 * scale), y);
}

BasicDpiAwareWidget<QCheckBox> *NewReportSwitch(QWidget *parent)
{
    auto *box = new BasicDpiAwareWidget<QCheckBox>(parent);
    const double s = GetDpiScaleFactor();
    box->setObjectName(QStringLiteral("themed_check_box"));
    box->setCursor(Qt::PointingHandCursor);
    box->SetScaledFixedSize(40, 20);
    // Style sheet lengths are device pixels, unlike those of SetScaledFixedSize, so the indicator
    // is scaled here: 60 x 30 at 1.5.
    box->setStyleSheet(QStringLiteral("QCheckBox#themed_check_box::indicator { width: %1px; height: %2px; }")
                           .arg(static_cast<int>(40 * s))
                           .arg(static_cast<int>(20 * s)));
    return box;
}

TLReportPreviewTite::TLReportPreviewTite(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , label(NewReportFieldLabel(this))
    , line_edit(new TLLineEdit(this))
    , required_hint(new BasicDpiAwareWidget<QLabel>(this))
{
    line_edit->setStyleSheet(ReportInputStyle());
    line_edit->setFixedHeight(ScaleTruncated(30, line_edit->GetDpiScale()));
    line_edit->SetMaxLength(255, false);

    required_hint->setWordWrap(true);
    QFont hintFont = required_hint->font();
    hintFont.setPixelSize(12);
    required_hint->SetScaledFont(hintFont);
    required_hint->setFixedHeight(ScaleTruncated(22, required_hint->GetDpiScale()));
    required_hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    required_hint->setStyleSheet(QStringLiteral("color:rgb(251, 11, 11);"));
    required_hint->setText(tr("The field is required."));
    required_hint->hide();

    auto *inner = new BasicDpiAwareLayout<QVBoxLayout>();
    inner->setSpacing(0);
    inner->SetScaledContentsMargins(2, 0, 0, 0);
    inner->addWidget(line_edit);
    inner->addWidget(required_hint);
    answer_column_ = inner;
    auto *column = new BasicDpiAwareLayout<QVBoxLayout>(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addSpacing(ScaleTruncated(5, column->GetDpiScale()));
    column->addLayout(inner);

    connect(line_edit, &TLLineEdit::SigTextIsExist, this, &TLReportPreviewTite::onSigTextIsExist);
}

TLReportPreviewTite::~TLReportPreviewTite() = default;

// Tests one UTF-16 unit, not a whole character. An emoji beyond U+FFFF arrives as two surrogates,
// and the range D800 to DFFF drops both. The ranges also take symbols, zero-width characters and
// private-use units, but leave the dashes and curly quotes from 2010 to 2027 and the full-width
// forms from FF01.
bool TLReportPreviewTite::isEmojiCharacter(QChar codePoint)
{
    const ushort u = codePoint.unicode();
    return (u >= 0x2600 && u <= 0x27BF) || u == 0x0 || u == 0x9 || u == 0xA || u == 0xD || u == 0x303D ||
           u == 0x2049 || u == 0x203C || (u >= 0x2000 && u <= 0x200F) || (u >= 0x2028 && u <= 0x202F) ||
           u == 0x205F || (u >= 0x2065 && u <= 0x206F) || (u >= 0x2100 && u <= 0x214F) ||
           (u >= 0x2300 && u <= 0x23FF) || (u >= 0x2B00 && u <= 0x2BFF) || (u >= 0x2900 && u <= 0x297F) ||
           (u >= 0x3200 && u <= 0x32FF) || (u >= 0xD800 && u <= 0xDFFF) || (u >= 0xE000 && u <= 0xFF00);
}

void TLReportPreviewTite::onSigTextIsExist(bool exists)
{
    if (exists)
        required_hint->hide();
    // Every filtered code unit goes in one pass; setting the text signals
    // again, and that round finds nothing left.
    const QString current = line_edit->text();
    QString kept;
    kept.reserve(current.size());
    int cursor = line_edit->cursorPosition();
    for (int index = 0; index < current.size(); ++index) {
        if (isEmojiCharacter(current.at(index))) {
            // Compared with the line's own cursor, which stays put during the loop, not with the
            // lowered copy. For "a", an emoji of two units and "b" with the cursor at 3, units 1
            // and 2 are dropped and the cursor ends at 1, between the letters.
            if (index < line_edit->cursorPosition())
                --cursor;
            continue;
        }
        kept.append(current.at(index));
    }
    // Equal sizes mean that nothing was filtered. This return ends the nested round that setText
    // starts, and ordinary typing keeps its cursor and undo history.
    if (kept.size() == current.size())
        return;
    line_edit->setText(kept);
    line_edit->setCursorPosition(cursor);
}

void TLReportPreviewTite::ShowAnswerView()
{
    answer_view = NewReportAnswerBox(this);
    ShowReportText(answer_view, line_edit->text());
    line_edit->hide();
    answer_column_->insertWidget(1, answer_view);
}

void TLReportPreviewTite::resizeEvent(QResizeEvent *event)
{
    if (WidthChanged(event)) {
        ReflowReportText(label, LogicalWidth(event));
        // The 2 is the left margin of the inner column, in logical units like the width.
        if (answer_view)
            FitReportAnswerBox(answer_view, LogicalWidth(event) - 2);
    }
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportPreviewTxte::TLReportPreviewTxte(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , label(NewReportFieldLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
}

TLReportPreviewTxte::~TLReportPreviewTxte() = default;

TLReportPreviewTxte *NewReportTextField(const ReportXmlElement &element, int number, QWidget *parent)
{
    auto *text = new TLReportPreviewTxte(parent);
    text->name = element.attribute(QStringLiteral("name"));
    // The name is stored as well as shown because resizeEvent writes the label again from it; a
    // text set on the label alone would be lost when the width next changes.
    ShowReportText(text->label, text->name);
    text->item_number = number;
    text->attributes = element.attributes;
    text->item_id = element.attribute(QStringLiteral("item-id"));
    for (int index = 0; index < element.children.size(); ++index)
        text->children.append({index, element.children.at(index).tag, element.children.at(index).attributes});
    return text;
}

void TLReportPreviewTxte::resizeEvent(QResizeEvent *event)
{
    if (WidthChanged(event)) {
        label->SetFixedWidthScaled(LogicalWidth(event), false);
        ShowReportText(label, name);
    }
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportPreviewTextbox::TLReportPreviewTextbox(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , label(NewReportFieldLabel(this))
    , text_edit(new TLPainTextEdit(this))
{
    text_edit->SetMaxLength(20000);
    text_edit->setObjectName(QStringLiteral("report_text_box"));
    text_edit->SetFixedHeightScaled(60);
    // Placed by hand rather than by layouts: a form holds thousands of these.
    label->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    PlaceParts();
}

TLReportPreviewTextbox::~TLReportPreviewTextbox() = default;

void TLReportPreviewTextbox::ShowAnswerView()
{
    answer_view = NewReportAnswerBox(this);
    ShowReportText(answer_view, text_edit->toPlainText());
    text_edit->hide();
    // The view's height changes when its text is laid out again; the filter then runs PlaceParts,
    // as it does for the caption.
    answer_view->installEventFilter(this);
    PlaceParts();
}

QWidget *TLReportPreviewTextbox::Answer() const
{
    if (answer_view)
        return answer_view;
    return text_edit;
}

QSize TLReportPreviewTextbox::sizeHint() const
{
    // Read from the parts as they are placed, so PlaceParts must have run: at scale 1 a caption 20
    // high, the gap of 5 and the box of 60 give 85.
    return {label->width(), Answer()->y() + Answer()->height()};
}

QSize TLReportPreviewTextbox::minimumSizeHint() const
{
    return sizeHint();
}

bool TLReportPreviewTextbox::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == label || watched == answer_view) && event->type() == QEvent::Resize)
        PlaceParts();
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

void TLReportPreviewTextbox::PlaceParts()
{
    const double s = GetDpiScaleFactor();
    const int indent = ScaleTruncated(2, s);
    const int top = label->height() + ScaleTruncated(5, s);
    QWidget *answer = Answer();
    // The answer view has the width its text was laid out at.
    const int wide = answer_view ? answer_view->width() : std::max(0, width() - indent);
    const QRect box(indent, top, wide, answer->height());
    // This check ends the recursion: setGeometry can resize the answer view, whose Resize event
    // comes back through eventFilter, and the second call finds the view in place.
    if (answer->geometry() == box)
        return;
    // True for a bottom edge that moved either way. The height in sizeHint depends on this edge
    // alone, so a mere change of the box's width does not ask the parent for a new layout.
    const bool taller = answer->geometry().bottom() != box.bottom();
    answer->setGeometry(box);
    if (taller)
        updateGeometry();
}

void TLReportPreviewTextbox::resizeEvent(QResizeEvent *event)
{
    if (WidthChanged(event)) {
        ReflowReportText(label, LogicalWidth(event));
        if (answer_view)
            FitReportAnswerBox(answer_view, LogicalWidth(event) - 2);
    }
    // Needed even when the caption keeps its height and so sends no Resize event: the box still
    // has to take the new width.
    PlaceParts();
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportPreviewTime::TLReportPreviewTime(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , line_edit(new BasicDpiAwareWidget<QLineEdit>(this))
    , label(NewReportFieldLabel(this))
    , calendar_button(new BasicDpiAwareWidget<QPushButton>(this))
    , date(QDate::currentDate())
    , date_time(QDateTime::currentDateTime())
{
    setStyleSheet(QStringLiteral("border:none;"));
    line_edit->setStyleSheet(ReportInputStyle());
    line_edit->setReadOnly(true);
    line_edit->setFixedHeight(ScaleTruncated(30, line_edit->GetDpiScale()));
    QFont font = line_edit->font();
    font.setPixelSize(14);
    line_edit->SetScaledFont(font);
    line_edit->setText(ReportTimeText(date_time));

    calendar_button->setStyleSheet(QStringLiteral("border:none;"));
    calendar_button->setIcon(QIcon(QStringLiteral(":./message/drop_arrow.png")));
    calendar_button->SetScaledIconSize(QSize(25, 25));
    calendar_button->SetScaledFixedSize(27, 27);
    calendar_button->setCursor(Qt::PointingHandCursor);
    connect(calendar_button, &QPushButton::clicked, this, &TLReportPreviewTime::onDataGetTime);

    auto *row = new BasicDpiAwareLayout<QHBoxLayout>();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ScaleTruncated(2, row->GetDpiScale()));
    row->addSpacing(ScaleTruncated(2, row->GetDpiScale()));
    row->addWidget(line_edit);
    row->addWidget(calendar_button);
    auto *column = new BasicDpiAwareLayout<QVBoxLayout>(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addSpacing(ScaleTruncated(5, column->GetDpiScale()));
    column->addLayout(row);
}

TLReportPreviewTime::~TLReportPreviewTime() = default;

void TLReportPreviewTime::onDataGetTime()
{
    auto *calendar = new UICalendar(nullptr, 0);
    QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPoint at = ReportCalendarPosition(QCursor::pos(), shown->geometry(), GetDpiScaleFactor());
    calendar->MoveTo(at.x(), at.y());
    // The calendar starts from the last accepted values, so date and date_time have to change
    // together, as they do below.
    calendar->SetSelectedDate(date);
    calendar->SetTime(date_time);
    // The form's page may go while the calendar is open.
    const QPointer<TLReportPreviewTime> self(this);
    calendar->exec();
    // self is tested first because exec runs an event loop in which the field can be deleted, and
    // then no member may be touched. A cancelled calendar or an empty result leaves the old time.
    if (self && calendar->IsAccepted() && !calendar->GetResultText().isEmpty()) {
        date = calendar->GetSelectedDate();
        date_time = calendar->GetDateTime();
        line_edit->setText(TimeText());
    }
    // The calendar has no parent, so this call is what frees it, also when the field is gone.
    calendar->deleteLater();
}

void TLReportPreviewTime::SetTimeFormat(const QString &format)
{
    time_format = format;
    line_edit->setText(TimeText());
}

QString TLReportPreviewTime::TimeText() const
{
    // A format of the form's own shows AM or PM only if it asks for it: "yyyy-MM-dd hh:mm" keeps
    // 21:30 as it is.
    return time_format.isEmpty() ? ReportTimeText(date_time) : date_time.toString(time_format);
}

void TLReportPreviewTime::resizeEvent(QResizeEvent *event)
{
    if (WidthChanged(event))
        ReflowReportText(label, LogicalWidth(event));
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportPrevieAnonymous::TLReportPrevieAnonymous(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , label(NewReportFieldLabel(this))
    , check_box(NewReportSwitch(this))
{
    auto *row = new BasicDpiAwareLayout<QHBoxLayout>(this);
    row->setSpacing(ScaleTruncated(10, row->GetDpiScale()));
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(check_box);
    row->addStretch();
}

TLReportPrevieAnonymous::~TLReportPrevieAnonymous() = default;

void TLReportPrevieAnonymous::resizeEvent(QResizeEvent *event)
{
    if (WidthChanged(event)) {
        // At a logical width of 500 the caption gets 435; with the spacing of 10 and the switch of
        // 40 that makes 485, so 15 stay free.
        const int room = LogicalWidth(event) - 65;
        FitReportCaption(label, room, room, 15);
    }
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}
