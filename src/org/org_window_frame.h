#pragma once

#include <QString>

class BasicDialog;
class QWidget;

// A plain line of the given height and style sheet.
QWidget *MakeOrgLine(QWidget *parent, int height, const QString &style);

// The frame the organisation's large windows share: at least 1100 x 680,
// the logo in the title bar in place of the title text, no maximise button.
void SetUpOrganisationWindow(BasicDialog *window, const QString &title);
