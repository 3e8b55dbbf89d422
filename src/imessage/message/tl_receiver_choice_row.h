#pragma once

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;

// One receiver line of the e-mail and SMS compose windows: its check box,
// its name, the count of receivers and the button that lists them, styled
// and sized for the scale factor.
QHBoxLayout *ReceiverChoiceRow(QCheckBox *box, const QString &text, QLabel *count, QPushButton *list, double scale);
