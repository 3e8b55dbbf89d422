#pragma once

#include <QString>

class QWidget;
class TLReportCaption;

// The dark 15 px caption every report field and answer starts with.
TLReportCaption *NewReportFieldLabel(QWidget *parent);
// The grey 14 px text of an option line.
TLReportCaption *NewReportOptionLabel(QWidget *parent);
// The grey rounded box of an answer shown as text, 14 px.
TLReportCaption *NewReportAnswerBox(QWidget *parent);

// Shows the text and keeps it, so that a later width shows it again whole.
void ShowReportText(TLReportCaption *label, const QString &text);
QString ShownReportText(const TLReportCaption *label);
// Gives the label a width (logical pixels) and lays its kept text out again.
void ReflowReportText(TLReportCaption *label, int width, bool narrower = false);
// Fits a caption followed by a control: wrapped within the width when it is
// long; when its text in the font size fits the room, exactly as wide as the
// text (plus 5 px), so the control follows it directly.
void FitReportCaption(TLReportCaption *label, int width, int room, int fontPixelSize);
// Lays an answer box out at the width (logical pixels), its text 6 px
// narrower, as tall as its text and never lower than a line edit.
void FitReportAnswerBox(TLReportCaption *box, int width);
