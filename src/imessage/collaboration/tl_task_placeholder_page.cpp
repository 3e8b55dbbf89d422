/*
 * Stacks a title bar with a back link, a word-wrapped name and empty space below. Only derived
 * classes can construct it and set the name; the click on the back link is left to whoever takes
 * BackLabel().
 */
#include "tl_task_placeholder_page.h"

#include "tl_label.h"
#include "tl_task_page_bar.h"
#include "tl_task_row_parts.h"

#include <QLabel>
#include <QVBoxLayout>

TLTaskPlaceholderPage::TLTaskPlaceholderPage(const QString &title, const QString &backText, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_name(TaskRowLabel(15, QStringLiteral("color: #32383e;"), this))
{
    QWidget *bar = MakeTaskPageBar(title, backText, this, &m_back);
    m_name->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(ScaleRounded(10, GetDpiScale()));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(m_name);
    layout->addStretch();
    // The layout has no margins so that the bar reaches both edges; the name therefore brings its
    // own.
    m_name->setContentsMargins(ScaleRounded(15, GetDpiScale()), 0, ScaleRounded(15, GetDpiScale()), 0);
}

TLTaskPlaceholderPage::~TLTaskPlaceholderPage() = default;

void TLTaskPlaceholderPage::SetName(const QString &name)
{
    m_name->setText(name);
}
