#pragma once

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;
class TLDataLoading;
class TLMessageEmailSmsMemberUI;

// The parts the e-mail and SMS compose windows share.

// One receiver line of the e-mail and SMS compose windows: its check box,
// its name, the count of receivers and the button that lists them, styled
// and sized for the scale factor.
QHBoxLayout *ReceiverChoiceRow(QCheckBox *box, const QString &text, QLabel *count, QPushButton *list, double scale);

// The panel beside the text that lists one kind of receivers: the return
// button, a vertical line, the title and count, the loading indicator and
// the member list (hidden), laid out for the scale factor.
struct ReceiverListPanel
{
    QWidget *panel = nullptr;
    QPushButton *back = nullptr;
    QLabel *title = nullptr;
    QLabel *count = nullptr;
    TLDataLoading *loading = nullptr;
    TLMessageEmailSmsMemberUI *members = nullptr;
};
// The member list's parent is the caller's choice.
ReceiverListPanel BuildReceiverListPanel(const QString &title, QWidget *membersParent, double scale);
