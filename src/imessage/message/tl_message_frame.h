#pragma once

#include "tl_basic_widget.h"

#include <QString>

// The messaging window with one tab per open group.
class TLMessageFrame : public BasicWidget
{
    Q_OBJECT

public:
    static TLMessageFrame *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();

public slots:
    // Opens the group's tab if it is not open, then selects it.
    void onAddGroup(qulonglong group_id, QString group_name, uchar group_type);
    // Closes the window and destroys it.
    void onCloseUI();

private:
    explicit TLMessageFrame(QWidget *parent);
    ~TLMessageFrame() override;
};
