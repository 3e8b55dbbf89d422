#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QWidget>

class QStackedLayout;
class UINoticeGroupList;

// The page of the notice window: the group list under its heading with the
// Create Notice Group button on the left, the stack of conversation pages
// on the right.
class UINotice : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UINotice(QWidget *parent = nullptr);
    ~UINotice() override;

    QPushButton *CreateButton() const { return createButton; }
    UINoticeGroupList *GroupList() const { return groupList; }
    QStackedLayout *PageStack() const { return pageStack; }
    QWidget *BlankPage() const { return blankPage; }

private:
    BasicDpiAwareWidget<QPushButton> *createButton;
    UINoticeGroupList *groupList;
    QStackedLayout *pageStack;
    QWidget *blankPage;
};
