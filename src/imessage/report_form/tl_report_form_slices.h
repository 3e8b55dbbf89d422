#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QBoxLayout;
class QWidget;
struct ReportPartBudget;

// Builds a form's elements in document order: the first ones at once, so
// that the form of any real template is whole when its reading returns,
// the rest a slice at a time from the event loop, so that the window keeps
// answering the user while a form of thousands of parts builds. The finish
// step runs once, after the last element, and then Built is signalled.
//
// Each later slice puts its fields into a box of its own, hidden while it
// fills and shown at the slice's end, so that a slice lays out its own
// fields and the boxes before it, not every field of the form again.
class ReportFormSlices : public QObject
{
    Q_OBJECT

public:
    // Builds element `index` into Column() and gives how many parts it built.
    using Step = std::function<int(int index)>;

    // Parts built before the reading returns, and the time a later slice
    // takes before it lets the event loop run.
    static constexpr int kPartsAtOnce = 100;
    static constexpr int kSliceMs = 15;

    // The fields go into `fields` (the form's column of fields).
    ReportFormSlices(QBoxLayout *fields, QObject *parent);

    // A step that builds element `index` with `build` and gives how many
    // parts it took of `parts`.
    static Step CountingParts(const ReportPartBudget &parts, std::function<void(int index)> build);
    // The same, and the fields it puts into Column() keep their height and
    // get the width `width` holds when it runs (see FixWidthsFrom).
    Step FittingFields(const ReportPartBudget &parts, const int &width, std::function<void(int index)> build);

    void Start(int count, Step step, std::function<void()> finish);
    // Every field of the form, in the column and in the slices' boxes,
    // gets the width (logical pixels) the form's own width gives. A field
    // never takes its width from the column: the column follows the scroll
    // area's view, which narrows for a scroll bar when the fields grow
    // taller, and a field that wrapped at that width again could show and
    // hide the bar without end.
    void FixFieldWidths(int width);
    bool Done() const { return done_; }
    // Where the element being built puts its fields, and the widget they
    // are made in (made there, they are not moved into it, which would
    // resolve their styles once more).
    QBoxLayout *Column() const { return column_; }
    QWidget *ColumnWidget() const;

signals:
    // A later slice is built and shown; more follow.
    void SliceBuilt();
    void Built();

private:
    void BuildSlice();
    void Finish();

    QBoxLayout *fields_;
    QBoxLayout *column_;
    QList<QWidget *> boxes_;
    int count_ = 0;
    int next_ = 0;
    bool done_ = false;
    Step step_;
    std::function<void()> finish_;
    QTimer next_slice_;
};
