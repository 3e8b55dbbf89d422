#pragma once

#include "records/tl_directory_records.h"
#include "tl_basic_widget.h"

class QTableWidget;

// The read-only "Group Members" window of a notice group: the members by
// name, numbered, the creator marked. Closing deletes it.
class NoticeGroupMemberList : public BasicWidget
{
    Q_OBJECT

public:
    explicit NoticeGroupMemberList(QWidget *parent = nullptr);
    ~NoticeGroupMemberList() override;

    void loadInternalGroupMembers(const OrgGroupInfo &group);
    QTableWidget *Table() const { return table; }

public slots:
    void onCloseWnd();
    void onOkBtnClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addRow(int row, const QString &text, bool creator, bool red);

    QTableWidget *table;
};
