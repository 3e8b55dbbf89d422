#pragma once

class QPushButton;
class QWidget;
class TLLabel;

// The two parts both tip bars hold: the small icon button with the given
// picture and the white text label, each of which signals a click of the bar.
QPushButton *NewTipIconButton(QWidget *bar, const char *picture);
TLLabel *NewTipLabel(QWidget *bar);
// The bars' translucent blue.
void PaintTipBar(QWidget *bar, bool tabShape);
