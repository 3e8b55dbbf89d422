#pragma once

#include "tl_basic_dialog.h"

class QTextEdit;

// The "Extra Information" dialog before a roster report: an optional
// comment, then Send or Cancel. At most one is open at a time.
class ZR_RosterCommentInput : public BasicDialog
{
    Q_OBJECT

public:
    // Closes the open one, if any, and shows a new, empty one.
    static ZR_RosterCommentInput *open(QWidget *parent);
    static ZR_RosterCommentInput *openDialog();

    QTextEdit *edit() const { return edit_; }

signals:
    void updateComment(QString commnet);

public slots:
    void onOkBtnClicked();
    void onCloseWnd();

private:
    explicit ZR_RosterCommentInput(QWidget *parent);
    ~ZR_RosterCommentInput() override;

    QTextEdit *edit_;
};
