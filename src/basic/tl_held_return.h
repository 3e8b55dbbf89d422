#pragma once

class QWidget;

// A Return or Enter the user still holds (its press closed a box, or it
// started what the field does) presses nothing again in the field: the key's
// repeats are dropped, a new press still counts.
void IgnoreHeldReturn(QWidget *field);
