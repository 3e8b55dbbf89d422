#pragma once

class QBoxLayout;
class QLabel;
class QWidget;
struct ReportXmlElement;

// The line a form or report shows where it leaves the rest of itself out,
// made in `parent` and not shown yet.
QLabel *NewCutShortLine(QWidget *parent);

// What one form or submitted report builds of its items. A real template has
// some tens of questions with a handful of options each: a few hundred parts
// (items, options, media slots, attached files and dependent items) at the
// most. A template of twenty thousand questions took minutes and gigabytes to
// build, so a form builds its items in document order while they fit within
// a total that no real template comes near, builds none after the first that
// does not, and says so once below what it shows. It still reads the
// dependent items of what it shows; those take from the same total while
// their panel is open.
struct ReportPartBudget
{
    static constexpr int kMaxParts = 2000;

    // Whether the field of a top-level element is built: it costs itself and
    // each child element (options, media slots, attached files, a text's
    // kept children); false for it and every later field past the total
    // (logged once). An element shown as no field ("Selection", "Result",
    // unknown tags) costs nothing and is always read.
    bool TakeField(const ReportXmlElement &element);
    // A place for a dependent item of `parts` parts; false past the total.
    bool Take(int parts);
    // A closed panel gives its items' parts back.
    void GiveBack(int parts) { taken -= parts; }
    // Some top-level field was left out.
    bool CutShort() const { return cut_short; }
    // Once the form is built: for a form cut short, the line below the last
    // item shown, shown with the form at once, also when it comes after the
    // form was shown; nothing for a whole form.
    void ShowCutShortLine(QBoxLayout *fields, QWidget *parent) const;

    int taken = 0;
    bool cut_short = false;
    bool logged = false;
};
