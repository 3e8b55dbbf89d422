/*
 * Runs a step for each element index, first within Start and then from a zero-interval timer,
 * until the finish step closes the build. Steps put their fields wherever column_ points, which is
 * the form's column during Start and a new box during a slice. next_ is not reset, so one object
 * serves one build.
 */
#include "tl_report_form_slices.h"

#include "tl_report_form_frame.h"
#include "tl_report_part_budget.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QWidget>

ReportFormSlices::ReportFormSlices(QBoxLayout *fields, QObject *parent)
    : QObject(parent)
    , fields_(fields)
    , column_(fields)
{
    // A zero timer runs once the window system's pending events are handled.
    next_slice_.setSingleShot(true);
    next_slice_.setInterval(0);
    connect(&next_slice_, &QTimer::timeout, this, &ReportFormSlices::BuildSlice);
}

QWidget *ReportFormSlices::ColumnWidget() const
{
    return column_->parentWidget();
}

ReportFormSlices::Step ReportFormSlices::CountingParts(const ReportPartBudget &parts,
                                                       std::function<void(int index)> build)
{
    // The budget is held by reference and has to outlive the step. If taken goes from 7 to 12, the
    // step gives 5.
    return [&parts, build = std::move(build)](int index) {
        const int taken = parts.taken;
        build(index);
        return parts.taken - taken;
    };
}

ReportFormSlices::Step ReportFormSlices::FittingFields(const ReportPartBudget &parts, const int &width,
                                                       std::function<void(int index)> build)
{
    return CountingParts(parts, [this, &width, build = std::move(build)](int index) {
        const int fields = column_->count();
        build(index);
        FixWidthsFrom(column_, fields, width);
    });
}

void ReportFormSlices::Start(int count, Step step, std::function<void()> finish)
{
    count_ = count;
    step_ = std::move(step);
    finish_ = std::move(finish);
    int parts = 0;
    // Elements are not split: with 40 parts each, three are built here, for 120 parts. With few or
    // no elements Finish runs before Start returns, so Built has to be connected beforehand.
    while (next_ < count_ && parts < kPartsAtOnce)
        parts += step_(next_++);
    if (next_ < count_)
        next_slice_.start();
    else
        Finish();
}

void ReportFormSlices::BuildSlice()
{
    auto *box = new QWidget(fields_->parentWidget());
    // An explicitly hidden widget is not shown by the layout it is added to.
    box->hide();
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column_ = new QVBoxLayout(box);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(fields_->spacing());
    fields_->addWidget(box);
    boxes_.append(box);
    QElapsedTimer slice;
    slice.start();
    // At least one element is built even if it alone outlasts the slice, so the build always
    // advances.
    do {
        step_(next_++);
    } while (next_ < count_ && slice.elapsed() < kSliceMs);
    // A slice of dependent items only ("Selection") shows no box of its own.
    box->setVisible(column_->count() > 0);
    // Reset before Finish, so fields added by the finish step go below the boxes.
    column_ = fields_;
    if (next_ < count_) {
        next_slice_.start();
        emit SliceBuilt();
    } else {
        Finish();
    }
}

void ReportFormSlices::FixFieldWidths(int width)
{
    FixWidthsFrom(fields_, 0, width);
    for (QWidget *box : boxes_)
        FixWidthsFrom(box->layout(), 0, width);
}

void ReportFormSlices::Finish()
{
    done_ = true;
    finish_();
    emit Built();
}
