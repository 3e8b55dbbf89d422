#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>

// What the report forms share around their fields.

// The white scrolling column of a form: the inner widget is scrolled
// vertically only; the form's own layout holds the area without margins.
BasicDpiAwareWidget<QScrollArea> *NewReportFormScrollArea(QWidget *inner, QWidget *form);
// Gives a read report on screen the keyboard, so that PageDown and End
// scroll it at once, unless the user is typing into a text field.
void FocusReadReport(QWidget *form);
// The fields' spacing and margins.
void SetReportFieldLayout(BasicDpiAwareLayout<QVBoxLayout> *fields);

// The fields of the layout from `from` on keep the height they ask for, so
// that a form growing below them resizes none of them again, and get the
// width (logical pixels) a resize gave the others; a width of 0 (no resize
// yet) leaves their width be.
void FixWidthsFrom(QLayout *fields, int from, int width);

template <typename Field>
void FixWidth(Field *field, int width)
{
    if (field)
        field->setFixedWidth(static_cast<int>(width * field->GetDpiScale()));
}
