#pragma once

#include "decoders/tl_badge_pass_emergency_contact_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QByteArray>
#include <QColor>
#include <QLabel>
#include <QList>
#include <QWidget>

// The grey rounded square the photo sits on.
class TLScanSafetyHead : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLScanSafetyHead(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The card of a validated pass: photo, name, student ID, last report, the
// pass's QR code in the category colour, category and organisation. It
// fetches the photo itself and shows only the photo of the person it shows.
class TLScanSafetyResultUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLScanSafetyResultUI(QWidget *parent = nullptr);
    ~TLScanSafetyResultUI() override;

    void SetScanResult(const ScanQrCodeResultDataStruct &data);
    void DrawQrCode(const QString &text, const QString &color);

    // A category colour the card accepts: a colour name, "#hex" or
    // "rgb(r, g, b)" with integers 0 to 255; invalid otherwise.
    static QColor CategoryColor(const QString &text);
    // The QR modules' colour: "rgb(r,g,b)"-like text, else black.
    static QColor ModuleColor(const QString &text);

    QLabel *PhotoLabel() const { return m_photo; }
    QLabel *NameLabel() const { return m_name; }
    QLabel *IdLabel() const { return m_id; }
    QLabel *UpdateTimeLabel() const { return m_updateTime; }
    QLabel *QrLabel() const { return m_qr; }
    QLabel *CategoryLabel() const { return m_category; }
    QLabel *OrganisationLabel() const { return m_organisation; }
    const QList<int> &StaffPhotoIds() const { return m_staffIds; }
    const QList<int> &StudentPhotoIds() const { return m_studentIds; }

public slots:
    void getStaffPhotoInfoReq();
    void getStudentPhotoInfoReq();
    void onReplyRes(QByteArray bty, int seq, bool result);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScanQrCodeResultDataStruct m_data;
    QList<int> m_staffIds;
    QList<int> m_studentIds;
    QLabel *m_photo;
    QLabel *m_name;
    QLabel *m_id;
    QLabel *m_updateTime;
    QLabel *m_qr;
    QLabel *m_category;
    QLabel *m_organisation;
};
