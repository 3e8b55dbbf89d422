/*
 * Declares a student's emergency window and the row widget it stacks for each contact. Contacts
 * are in place when the constructor returns, while photo and alert marks follow as replies reach
 * onReplyRes. The id lists tie each reply to its request, and the owner learns of closing through
 * SigClose.
 */
#pragma once

#include "decoders/tl_badge_pass_emergency_contact_events.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QLabel>
#include <QList>
#include <QWidget>

class BasicButton;
class QPushButton;
class QVBoxLayout;
class TLLabel;
class TLTextHighlyAdaptive;

// One emergency contact: name, relationship and phone, each line shown only
// when it holds something.
class EmergencyContactItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit EmergencyContactItem(QWidget *parent = nullptr);
    ~EmergencyContactItem() override;

    void setTexts(const QString &contact, const QString &relationship, const QString &phone);
    TLTextHighlyAdaptive *nameView() const { return name_; }
    TLTextHighlyAdaptive *relationshipView() const { return relationship_; }
    TLTextHighlyAdaptive *phoneView() const { return phone_; }

private:
    TLTextHighlyAdaptive *name_;
    TLTextHighlyAdaptive *relationship_;
    TLTextHighlyAdaptive *phone_;
};

// A student's emergency panel: photo, name, guardian and medical alert
// marks (asked of the roster API) and the contacts the roster carries.
class ZR_EmgergencyContacts : public BasicWidget
{
    Q_OBJECT

public:
    ZR_EmgergencyContacts(const QString &name, const QByteArray &contacts, const QString &uint_id,
                          const QString &student_id, QWidget *parent);
    ~ZR_EmgergencyContacts() override;

    // Appends to the rows already there, so a second call with the same text shows the contacts
    // twice.
    void loadContactRelationship(const QByteArray &contacts);

    TLLabel *photoLabel() const { return photo_label_; }
    QLabel *frameLabel() const { return frame_label_; }
    QLabel *nameLabel() const { return name_label_; }
    QPushButton *guardianButton() const { return guardian_button_; }
    QPushButton *medicalButton() const { return medical_button_; }
    QList<EmergencyContactItem *> contactRows() const;

signals:
    // Can be emitted more than once for one closing: by the button's slot and again by the close
    // event.
    void SigClose();
    // Emitted by the panel to itself; each emission adds one row through onAppendItem.
    void appendItem(QString contact, QString relationship, QString phone);

public slots:
    void onCloseWnd();
    void onAppendItem(QString contact, QString relationship, QString phone);
    void onReplyRes(QByteArray byte, int seq_id, bool result);
    void onAvatarIconReq(QString uint_id, QString student_id);
    void onMedialInfoReq(QString uint_id, QString student_id);
    void onMedialInfoRes(BllGetStudentGuardianMedialInfoResStructOut tag);
    void onShowAlertGuardian();
    void onShowAlertMedial();
    void onShowIconMsg();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QByteArray requestBody(const QString &uint_id, const QString &student_id) const;
    void showPhoto();

    BasicDpiAwareWidget<QLabel> *frame_label_;
    TLLabel *photo_label_;
    QLabel *name_label_;
    QPushButton *guardian_button_;
    QPushButton *medical_button_;
    QVBoxLayout *contact_layout_;
    BasicButton *ok_button_;
    // Photo requests still waiting for a reply; a number leaves the list when its reply comes,
    // successful or not.
    QList<int> photo_ids_;
    // The picture as received, neither cropped nor scaled; empty until a photo request succeeds.
    QByteArray photo_bytes_;
    QList<int> alert_ids_;
};
