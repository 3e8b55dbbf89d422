/*
 * Declares the Contacts window and its tab headings. The window is obtained from GetInstance,
 * since its constructor is private. Its lists signal clicks and update states to the slots, which
 * fill the cards and set the badges. The child widgets belong to Qt's parent tree, so pointers
 * from the getters end with the window.
 */
#pragma once

#include "decoders/tl_emergency_data_decoders.h"
#include "decoders/tl_safety_news_contact_decoders.h"
#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class BasicBadgeNumber;
class ContactExternal;
class ContactInter;
class QStackedLayout;
class UIExternalCard;
class UIInternalCard;

// A tab heading of the Contacts window with a dot that marks waiting updates.
class ContactTitleItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit ContactTitleItem(QWidget *parent = nullptr);
    ~ContactTitleItem() override;

    void SetTitle(const QString &text);
    void SetSelected(bool selected);
    void SetBadgeVisible(bool visible);
    QLabel *TitleLabel() const { return titleLabel; }
    BasicBadgeNumber *Badge() const { return badge; }

signals:
    // Emitted on a left press; the window connects it when the user may see external contacts.
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    BasicDpiAwareWidget<QLabel> *titleLabel;
    BasicBadgeNumber *badge;
};

// The Contacts window: the Internal and External lists and the card of the
// contact chosen. One at a time; closing destroys it.
class Contact : public BasicDialog
{
    Q_OBJECT

public:
    static Contact *GetInstance(QWidget *parent = nullptr);
    // Lets a caller ask whether a window is open without creating one, as GetInstance would.
    static bool HasInstance();

    ContactTitleItem *InternalTitle() const { return internalTitle; }
    ContactTitleItem *ExternalTitle() const { return externalTitle; }
    ContactInter *InternalList() const { return internalList; }
    ContactExternal *ExternalList() const { return externalList; }
    QStackedLayout *ListStack() const { return listStack; }
    QStackedLayout *CardStack() const { return cardStack; }
    QWidget *InternalCardPanel() const { return internalCardPanel; }
    QLabel *PermissionLabel() const { return permissionLabel; }
    UIInternalCard *InternalCard() const { return internalCard; }
    UIExternalCard *ExternalCard() const { return externalCard; }

public slots:
    void setupUI();
    void onCloseWnd();
    // 0 selects the internal side and 1 the external side, for headings, lists and cards alike.
    void onCurrentIndex(int index);
    void onIntTitleItemClicked();
    void onExtTitleItemClicked();
    // The contact comes by value, so the slot works on its own copy whatever happens to the list
    // meanwhile.
    void onInternalContactClicked(ContactorMemebrInfo contact);
    void onExternalContactClicked(ExtContactorInfo contact);
    void onInternalEmgUpdateStatus(bool is_need_update);
    void onExternalEmgUpdateStatus(bool is_need_update);
    void onClearInternalContact();
    void onClearExternalContact();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Contact(QWidget *parent);
    // Private, so that other code cannot delete the window directly or put one on the stack;
    // Release schedules the deletion.
    ~Contact() override;
    void Release();

    // The null defaults hold until setupUI, called by the constructor, has created the widgets.
    ContactTitleItem *internalTitle = nullptr;
    ContactTitleItem *externalTitle = nullptr;
    QStackedLayout *listStack = nullptr;
    QStackedLayout *cardStack = nullptr;
    ContactInter *internalList = nullptr;
    ContactExternal *externalList = nullptr;
    // Contains permissionLabel and internalCard, and is hidden until the first click on an
    // internal contact.
    QWidget *internalCardPanel = nullptr;
    BasicDpiAwareWidget<QLabel> *permissionLabel = nullptr;
    UIInternalCard *internalCard = nullptr;
    UIExternalCard *externalCard = nullptr;
};
