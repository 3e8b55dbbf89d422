#pragma once

#include "decoders/tl_account_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QWidget>

// The row of buttons at the foot of the main window: the group actions of
// the Message tab on the left, fast alert, badge pass, training centre and
// the main menu on the right.
class UI_BottomBar : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_BottomBar(QWidget *parent);
    ~UI_BottomBar() override;

    void SetMessageMode(bool message_mode);
    void SetFastAlertBtnVisible(bool visible);

    using Button = BasicDpiAwareWidget<QPushButton>;
    Button *CreateGroupButton() const { return m_createGroup; }
    Button *CreateCircleButton() const { return m_createCircle; }
    Button *SubscribeButton() const { return m_subscribe; }
    Button *SafetyKivoButton() const { return m_safetyKivo; }
    Button *FastAlertButton() const { return m_fastAlert; }
    Button *TrainingButton() const { return m_training; }
    Button *MoreButton() const { return m_more; }
    // Where a menu of the given logical size opens above a button whose top
    // left corner is at p: x = p.x - w + 27, y = p.y - h (all scaled).
    static QPoint MenuPosition(const QPoint &p, int w, int h, double scale);

signals:
    // The Fast Alert button was clicked; the application opens the window.
    void SigFastAlert();

public slots:
    void OnAuthRes(CallbackUserAuthStateStructOut tag);
    void onStoreAccountUpperData();
    void onCreateGroupBtnClicked();
    void onCreateCircleBtnClicked();
    void onSubscribeBtnClicked();
    void onFastAlertBtnClicked();
    void onSafetyKivoBtnClicked();
    void onTrainingBtnClicked();
    void onMenuBtnClicked();

private:
    void applyGroupButtonRule();
    Button *makeButton(const QString &tip, int w, const QString &picture, bool byHeight, int side);

    Button *m_createGroup;
    Button *m_createCircle;
    Button *m_subscribe;
    Button *m_safetyKivo;
    Button *m_fastAlert;
    Button *m_training;
    Button *m_more;
    bool m_messageMode = false;
};
