#pragma once

#include <QString>

class QWidget;
class TLLineEdit;

// The explanations under a circle's two switches, for the switch's state.
QString CircleAccessRequestText(bool on);
QString CircleInvitationText(bool on);

// The circle's name field: 64 bytes of UTF-8, 30 px high, 12 px text, grey and rounded.
TLLineEdit *NewCircleNameEdit(QWidget *parent);
