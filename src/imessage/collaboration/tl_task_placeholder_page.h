#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class TLLabel;

// What the task and sub-task detail pages share until they are built whole:
// a bar with the title and the way back, and the name of what is shown.
class TLTaskPlaceholderPage : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLTaskPlaceholderPage() override;

    TLLabel *BackLabel() const { return m_back; }
    QLabel *NameLabel() const { return m_name; }

protected:
    TLTaskPlaceholderPage(const QString &title, const QString &backText, QWidget *parent);
    void SetName(const QString &name);

private:
    TLLabel *m_back = nullptr;
    QLabel *m_name;
};
