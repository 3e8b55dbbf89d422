#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QFont>
#include <QWidget>

class BasicBadgeNumber;
class BasicLinearGradientLabel;
class QPushButton;

// One chat tab of a group's notice area: the whole group, its managers or a
// private chat with one member, named by its chat key. It shows the name and
// the unread badge; a private tab offers its close button on hover and press.
class TLMessageGroupNameItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageGroupNameItem(QWidget *parent);
    ~TLMessageGroupNameItem() override;

    void SetItemId(qint64 id) { item_id_ = id; }
    qint64 GetItemId() const { return item_id_; }
    void SetName(const QString &name);
    QString Name() const;
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }
    void SetUnreadNumber(int count);
    int GetUnreadNumber() const;
    void SetClosable(bool closable);
    bool IsClosable() const { return closable_; }

    QPushButton *CloseButton() const { return close_button_; }
    BasicBadgeNumber *UnreadBadge() const { return unread_badge_; }
    BasicLinearGradientLabel *NameLabel() const { return name_label_; }

signals:
    void SigShowMemberItem();
    void SigItemSelected(qlonglong id);
    void SigItemHoverEnter(qlonglong id);
    void SigDeleteChatMemberItem(qlonglong id);
    void SigDeleteGroup(qlonglong id, uchar kind);

public slots:
    void onDeleteGroup();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void ApplyLook(const QString &background, const QString &name);

    uchar item_kind_ = 0;
    bool selected_ = false;
    bool closable_ = true;
    qint64 item_id_ = 9223372036854775807LL;
    QFont normal_font_;
    QFont selected_font_;
    QWidget *tab_background_;
    BasicBadgeNumber *unread_badge_;
    BasicLinearGradientLabel *name_label_;
    QPushButton *close_button_;
};
