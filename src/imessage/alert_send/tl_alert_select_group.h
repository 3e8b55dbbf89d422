#pragma once

#include "tl_basic_widget.h"

#include <QStringList>

class QVBoxLayout;

// The "Selected Groups" window: the names of the groups an alert goes to.
class TLAlertSelectGroup : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAlertSelectGroup(QWidget *parent);
    ~TLAlertSelectGroup() override;

    void SetGroupNames(const QStringList &names);
    QStringList GroupNames() const { return m_names; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QVBoxLayout *m_rows;
    QStringList m_names;
};
