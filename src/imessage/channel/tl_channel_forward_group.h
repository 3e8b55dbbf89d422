#pragma once

#include "tl_basic_widget.h"

class BasicButton;
class TLChannelForwardGroupItem;
class TLForwardGroupList;
class TLSubscribeSearchingUI;
class TLTextEdit;
struct AllGroupInfo;

// The "Forward to" window: the user picks one of their groups for a shared
// post and may add a comment. Send emits the choice and ends the window; the
// opener builds the forward.
class TLChannelForwardGroup : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLChannelForwardGroup(QWidget *parent);
    ~TLChannelForwardGroup() override;

    // 0: a comment may be added once a group is chosen; 1: no comment.
    void SetForwardMode(quint8 mode);
    // Fills the list from the user's groups; called once by the opener.
    void onGetNoticeForwardList();

    // The rows, for the tests and the openers' own checks.
    QList<TLChannelForwardGroupItem *> Rows() const;

signals:
    void SigSendInfo(qulonglong group_id, QString info);

public slots:
    void onTextChanged();
    bool isEmojiCharacter(QChar codePoint);
    void onCheckBox(bool checked);
    void onSendInfo();
    void onCancel();
    void onShowCheckItem();
    void onSearchingInfo(QString searched_text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddRow(const AllGroupInfo &group);

    TLForwardGroupList *list_;
    BasicButton *send_button_;
    TLTextEdit *comment_edit_;
    TLSubscribeSearchingUI *search_box_;
    quint8 forward_mode_ = 0;
};
