#include "tl_report_form_frame.h"

#include "tl_dpi_scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// A scroll area pages with PageUp and PageDown but leaves Home and End to
// its children; a form goes to its top and its end with them too, with
// Ctrl or without, as a text view does.
class ReportFormScrollArea : public BasicDpiAwareWidget<QScrollArea>
{
public:
    using BasicDpiAwareWidget<QScrollArea>::BasicDpiAwareWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool home = event->key() == Qt::Key_Home;
        const bool plain = (event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) == 0;
        if ((home || event->key() == Qt::Key_End) && plain) {
            QScrollBar *bar = verticalScrollBar();
            bar->setValue(home ? bar->minimum() : bar->maximum());
            event->accept();
            return;
        }
        BasicDpiAwareWidget<QScrollArea>::keyPressEvent(event);
    }
};

} // namespace

BasicDpiAwareWidget<QScrollArea> *NewReportFormScrollArea(QWidget *inner, QWidget *form)
{
    auto *area = new ReportFormScrollArea(form);
    area->setWidget(inner);
    area->setWidgetResizable(true);
    area->setAutoFillBackground(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->horizontalScrollBar()->setEnabled(false);
    // The text boxes' look is here, once for the form, rather than in a
    // style sheet of each box.
    area->setStyleSheet(
        QStringLiteral("* { background-color: white; border:none; } "
                       "QPlainTextEdit#report_text_box { font-size: %1px; background-color: rgb(245, 245, 245); "
                       "color: rgb(102, 107, 113); border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
                       "padding-left: 5px; padding-top: 1px; padding-bottom: 1px; padding-right: 0px; }")
            .arg(ScaleTruncated(14, GetDpiScaleFactor())));
    auto *own = new QVBoxLayout(form);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(area);
    form->setFocusProxy(area);
    return area;
}

void FocusReadReport(QWidget *form)
{
    // A widget that takes typed text asks for the input method.
    const QWidget *focused = QApplication::focusWidget();
    if (!focused || !focused->testAttribute(Qt::WA_InputMethodEnabled))
        form->setFocus(Qt::OtherFocusReason);
}

void SetReportFieldLayout(BasicDpiAwareLayout<QVBoxLayout> *fields)
{
    fields->setSpacing(ScaleTruncated(20, fields->GetDpiScale()));
    fields->SetScaledContentsMargins(15, 0, 20, 0);
}

void FixWidthsFrom(QLayout *fields, int from, int width)
{
    for (int at = from; at < fields->count(); ++at) {
        QWidget *field = fields->itemAt(at)->widget();
        if (!field)
            continue;
        field->setSizePolicy(field->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        if (width > 0)
            field->setFixedWidth(static_cast<int>(width * GetDpiScaleFactor()));
    }
}
