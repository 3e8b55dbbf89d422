#pragma once

#include <QColor>
#include <QString>

class QStackedLayout;
class QWidget;

// The grey 35 px title bar of the check-in pages, with its title centred;
// callers add their own buttons to the returned overlay layout.
QWidget *MakeCheckinTopBar(const QString &title, QWidget *parent, QStackedLayout **overlay);

class BasicButton;
class QHBoxLayout;
class TLLabel;

// The back arrow and the blue back link at the left of a check-in top bar,
// laid over it; returns the row so that callers add their right-hand buttons
// after its stretch.
QHBoxLayout *AddCheckinBackControls(QWidget *bar, QStackedLayout *overlay, const QString &linkText,
                                    BasicButton **backButton, TLLabel **backLink);

// The widget's font at the pixel size, scaled for the screen.
void SetCheckinPixelFont(QWidget *widget, int pixels);

class QLabel;

// The 25 x 25 px label playing the small progress animation, hidden; its
// movie() is started and stopped by the caller.
QLabel *MakeCheckinSpinnerLabel(QWidget *parent);
// A blue "Show More" link, 80 px wide and hidden.
TLLabel *MakeCheckinShowMoreLink(QWidget *parent);

class QLayout;

// A 1 px grey separator line, named "checkin_row_line". Unstyled, it takes
// its colour from a list's style sheet (CheckinListStyleSheet), which spares
// long lists one style sheet per row.
QWidget *MakeCheckinLine(QWidget *parent, bool styled = true);
// The colour of that line, for rows that paint it themselves.
QColor CheckinLineColor();
// Lays out a list row: its content, `gap` px (scaled) and a separator line.
void LayOutCheckinRow(QWidget *row, QLayout *content, int gap, bool styled_line = true);
// The style sheet of a long member list: its lines, member names
// ("checkin_member_name") and check boxes ("common_check_box", 14 px).
QString CheckinListStyleSheet();
