#pragma once

#include "tl_basic_dialog.h"

class QTextEdit;

// The comment dialog of a checklist step. At most one is open at a time.
class ZR_CommentInput : public BasicDialog
{
    Q_OBJECT

public:
    static ZR_CommentInput *showCommentInput(const QString &comment, QWidget *parent);
    static void closeCommentInput();
    static ZR_CommentInput *openDialog();

    QTextEdit *Edit() const { return edit_; }

signals:
    void updateComment(QString comment);

public slots:
    void onCloseWnd();
    void onOkBtnClicked();

private:
    explicit ZR_CommentInput(QWidget *parent);
    ~ZR_CommentInput() override;

    QTextEdit *edit_;
};
