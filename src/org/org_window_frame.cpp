/*
 * Builds plain separator widgets and applies the shared frame settings to a dialog, with its
 * minimum size computed from the dialog's own scale.
 */
#include "org_window_frame.h"

#include "tl_basic_dialog.h"

QWidget *MakeOrgLine(QWidget *parent, int height, const QString &style)
{
    // The parent owns the line and deletes it, so callers need not keep the pointer.
    auto *line = new QWidget(parent);
    line->setFixedHeight(height);
    line->setStyleSheet(style);
    return line;
}

void SetUpOrganisationWindow(BasicDialog *window, const QString &title)
{
    const double scale = window->GetDpiScale();
    window->setMinimumSize(ScaleRounded(1100, scale), ScaleRounded(680, scale));
    window->SetTitle(title);
    window->SetTitleVisible(false);
    window->HideMaxButton();
    window->SetTitleIcon(QStringLiteral(":/common/tolvaren_logo_horizontal.png"));
    window->SetTitleIconSize(63, 18);
    window->SetTitleIconVisible(true);
}
