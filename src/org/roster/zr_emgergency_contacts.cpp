/*
 * Shows one student's emergency panel and fills it from two sources. The constructor builds the
 * widgets, connects the signals, sends one request for the photo and one for the alerts, and then
 * turns the contact text into rows by way of the appendItem signal. Replies come later through
 * onReplyRes, which matches them by sequence number against the pending id lists and passes them
 * to showPhoto or onMedialInfoRes. Until then a placeholder picture is shown and the alert buttons
 * stay hidden. Closing is announced with SigClose, and the listener has to act on it.
 */
#include "zr_emgergency_contacts.h"

#include "bridge/tl_bllcontroller.h"
#include "records/tl_badge_pass_encoders.h"
#include "org_window_frame.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_image_view.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_roster_net_info.h"
#include "tl_roster_rules.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"
#include "tl_widget_helpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The picture is fitted into a square of the given side with its proportions kept, so one that is
// not square comes out smaller in one direction. A path that does not load gives a null pixmap.
QPixmap ScaledResource(const QString &path, int side)
{
    return QPixmap(path).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

EmergencyContactItem::EmergencyContactItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_(new TLTextHighlyAdaptive())
    , relationship_(new TLTextHighlyAdaptive())
    , phone_(new TLTextHighlyAdaptive())
{
    const double scale = dpi_scale_;
    auto *texts = new QVBoxLayout();
    texts->setSpacing(0);
    texts->setContentsMargins(ScaleTruncated(20, scale), 0, 0, 0);
    for (TLTextHighlyAdaptive *view : {name_, relationship_, phone_}) {
        view->setReadOnly(true);
        view->SetFontPixelSizeScaled(14);
        // Together with the left indent of 20 this makes 405, which stays inside the panel's fixed
        // width of 435.
        view->SetFixedWidthScaled(385, false);
        texts->addWidget(view);
    }
    QWidget *line = MakeOrgLine(nullptr, ScaleTruncated(1, scale), QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the nested layout to the one installed on this item gives the three text views their
    // parent, and so their owner.
    layout->addLayout(texts);
    layout->addWidget(line);
}

EmergencyContactItem::~EmergencyContactItem() = default;

// A text of nothing but blanks hides its line, and the layout closes the gap. The trimming serves
// the test alone; a shown text keeps its blanks. Visibility is set both ways, so the row can be
// filled again with other texts.
void EmergencyContactItem::setTexts(const QString &contact, const QString &relationship, const QString &phone)
{
    const QList<QPair<TLTextHighlyAdaptive *, QString>> lines{{name_, contact}, {relationship_, relationship}, {phone_, phone}};
    for (const auto &line : lines) {
        line.first->SetShowText(line.second);
        line.first->setVisible(!line.second.trimmed().isEmpty());
    }
}

ZR_EmgergencyContacts::ZR_EmgergencyContacts(const QString &name, const QByteArray &contacts, const QString &uint_id,
                                             const QString &student_id, QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics())
    , frame_label_(new BasicDpiAwareWidget<QLabel>())
    , photo_label_(new TLLabel())
    , name_label_(new QLabel())
    , guardian_button_(new BasicDpiAwareWidget<QPushButton>())
    , medical_button_(new BasicDpiAwareWidget<QPushButton>())
    , contact_layout_(new QVBoxLayout())
    , ok_button_(new BasicButton(tr("OK"), 0, 4))
{
    const double scale = GetDpiScale();
    auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };
    // The window flag makes the panel a window of its own although it has a parent; window
    // modality then blocks that parent while the panel is open.
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::Window);
    SetFrameFixedWidth(435);
    SetTitleBarFixedHeight(25);
    SetTitle(QString());
    QFont base = font();
    base.setPixelSize(15);
    setFont(base);

    auto *photo = new QWidget();
    photo->setFixedSize(scaled(64), scaled(64));
    auto *photoLayout = new BasicOverlayLayout(photo);
    for (QLabel *label : {static_cast<QLabel *>(frame_label_), static_cast<QLabel *>(photo_label_)}) {
        label->setStyleSheet(QStringLiteral("border: none;"));
        label->setFocusPolicy(Qt::NoFocus);
        photoLayout->addWidget(label);
        photoLayout->setAlignment(label, Qt::AlignCenter);
    }
    // At 62 against the 60 of the picture, the frame shows as a ring one unit wide around the
    // placeholder. showPhoto later widens it.
    frame_label_->setFixedSize(scaled(62), scaled(62));
    frame_label_->setPixmap(ScaledResource(QStringLiteral(":/platform/icon_back.png"), scaled(62)));
    photo_label_->setFixedSize(scaled(60), scaled(60));
    // The plain arrow shows that there is nothing to click yet; showPhoto sets the hand when it
    // connects the click.
    photo_label_->setCursor(Qt::ArrowCursor);
    photo_label_->setPixmap(ScaledResource(QStringLiteral(":/message/roster-icon.png"), scaled(60)));

    // Without this the label would guess the format, and a name that looks like markup would be
    // rendered instead of shown as written.
    name_label_->setTextFormat(Qt::PlainText);
    name_label_->setStyleSheet(QStringLiteral("background-color: white; color: rgb(23, 23, 23);"));
    name_label_->setWordWrap(true);
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nameFont = name_label_->font();
    nameFont.setPixelSize(qRound(15 * scale));
    name_label_->setFont(nameFont);
    // The fitting works in unscaled pixels, with the font at 15 and the limit at 315, and the
    // resulting width is scaled once at the end. Measuring with the scaled font would apply the
    // scale twice.
    QFont measure = nameFont;
    measure.setPixelSize(15);
    int line1 = 0;
    int line2 = 0;
    name_label_->setText(FitTextToTwoLines(name, 315, measure, line1, line2));
    // The wider line sets the label's width, with 5 to spare. Line widths of 200 and 0 give 205,
    // 330 and 100 are held at 320, and 250 and 300 give 305.
    const int width = line1 > line2 ? (line1 > 320 ? 320 : line1 + 5) : line2 + 5;
    name_label_->setFixedWidth(scaled(width));

    for (QPushButton *button : {guardian_button_, medical_button_}) {
        button->setStyleSheet(QStringLiteral("border: none;"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(scaled(18), scaled(18));
        button->setIconSize(QSize(scaled(18), scaled(18)));
        button->setCursor(Qt::PointingHandCursor);
        // Both marks start hidden and are shown by onMedialInfoRes once an alert is reported that
        // has not expired.
        button->hide();
    }
    guardian_button_->setIcon(QIcon(QStringLiteral(":/message/alert_guardian.png")));
    medical_button_->setIcon(QIcon(QStringLiteral(":/message/alert_medial.png")));

    auto *header = new QHBoxLayout();
    header->setSpacing(scaled(5));
    header->setContentsMargins(0, 0, 0, 0);
    header->addSpacing(scaled(20));
    header->addWidget(photo);
    header->addWidget(name_label_);
    header->addWidget(guardian_button_);
    header->addWidget(medical_button_);
    header->addStretch();

    QWidget *separator = MakeOrgLine(nullptr, scaled(1), QStringLiteral("background: rgb(219,219,219);"));

    auto *area = new BasicDpiAwareWidget<QScrollArea>();
    area->setContentsMargins(0, 0, 0, 0);
    area->setStyleSheet(QStringLiteral("border:none;"));
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setAutoFillBackground(true);
    auto *rows = new QWidget();
    rows->setStyleSheet(QStringLiteral("background:white;color:black;"));
    // From here on the layout belongs to this widget, and rows added to it become the widget's
    // children inside the scroll area.
    rows->setLayout(contact_layout_);
    contact_layout_->setContentsMargins(0, 0, 0, 0);
    contact_layout_->setSpacing(0);
    contact_layout_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    area->setWidget(rows);

    auto *buttons = new QWidget();
    buttons->setObjectName(QStringLiteral("infobtn_widget"));
    buttons->setFixedHeight(scaled(80));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    buttonLayout->addWidget(ok_button_, 0, Qt::AlignCenter);

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addSpacing(scaled(6));
    layout->addWidget(separator);
    // The stretch of 1 gives spare height to the contacts, so the header stays at the top and the
    // OK bar at the bottom.
    layout->addWidget(area, 1);
    layout->addWidget(buttons);

    connect(this, &BasicWidget::CloseWnd, this, &ZR_EmgergencyContacts::onCloseWnd);
    connect(ok_button_, &QPushButton::clicked, this, &ZR_EmgergencyContacts::onCloseWnd);
    // This must be connected before loadContactRelationship runs below, since the rows are built
    // by the slot. Sender and receiver are the same object, so each emit returns after its row is
    // in place, and contactRows can be asked right away.
    connect(this, &ZR_EmgergencyContacts::appendItem, this, &ZR_EmgergencyContacts::onAppendItem);
    connect(guardian_button_, &QPushButton::clicked, this, &ZR_EmgergencyContacts::onShowAlertGuardian);
    connect(medical_button_, &QPushButton::clicked, this, &ZR_EmgergencyContacts::onShowAlertMedial);
    // The API object is shared, so replies to requests made elsewhere can arrive here too;
    // onReplyRes picks out its own by number. The connection is made before the requests are sent,
    // so that no reply is missed.
    connect(TLRosterNetInfo::GetInstance(), &TLRosterNetInfo::SigReplyRes, this, &ZR_EmgergencyContacts::onReplyRes);

    onAvatarIconReq(uint_id, student_id);
    onMedialInfoReq(uint_id, student_id);
    loadContactRelationship(contacts);
    if (contactRows().isEmpty()) {
        // No contacts, or a list that does not read: said rather than left blank.
        auto *none = new QLabel(tr("No emergency contacts found."));
        none->setTextFormat(Qt::PlainText);
        none->setAlignment(Qt::AlignCenter);
        none->setFixedHeight(scaled(60));
        QFont noneFont = none->font();
        noneFont.setPixelSize(scaled(14));
        none->setFont(noneFont);
        none->setStyleSheet(QStringLiteral("color: rgb(153, 153, 153);"));
        contact_layout_->addWidget(none);
    }
    // The stretch has to come last to hold the rows at the top. A row appended after construction
    // lands below it.
    contact_layout_->addStretch();
}

ZR_EmgergencyContacts::~ZR_EmgergencyContacts() = default;

// The cast drops whatever is not a contact row: the stretch has no widget, and the label for an
// empty list is of another type. The rows come back in the order shown.
QList<EmergencyContactItem *> ZR_EmgergencyContacts::contactRows() const
{
    QList<EmergencyContactItem *> rows;
    for (int i = 0; i < contact_layout_->count(); ++i)
        if (auto *row = qobject_cast<EmergencyContactItem *>(contact_layout_->itemAt(i)->widget()))
            rows << row;
    return rows;
}

// Text that is not JSON is logged and adds no row, just like an empty list, so the constructor
// handles both cases with the same label. Existing rows are not cleared.
void ZR_EmgergencyContacts::loadContactRelationship(const QByteArray &contacts)
{
    QString error;
    const auto ordered = OrderedRosterContacts(contacts, &error);
    if (!ordered) {
        TL_LOG_INFO << "emergency contacts are no JSON:" << error;
        return;
    }
    for (const RosterContact &contact : *ordered)
        emit appendItem(contact.name, contact.relationship, contact.phone);
}

void ZR_EmgergencyContacts::onAppendItem(QString contact, QString relationship, QString phone)
{
    // The panel is the parent just for a moment; addWidget moves the row to the widget that holds
    // the layout.
    auto *row = new EmergencyContactItem(this);
    row->setTexts(contact, relationship, phone);
    contact_layout_->addWidget(row);
}

// Both requests send the same body and differ in the method name alone. The user id and token are
// fetched on each call and not kept, so a request goes out with the values current at that time.
QByteArray ZR_EmgergencyContacts::requestBody(const QString &uint_id, const QString &student_id) const
{
    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    controller->BllGetTolvarenApiUrl(&addresses);
    BllGetStudentPhotoInfoReqStructIn request;
    request.userId = user.user_id;
    request.source = 7;
    request.token = addresses.online_token;
    request.groupId = 0;
    request.type = 2;
    request.schUid = uint_id;
    request.stuId = student_id;
    QByteArray body;
    encodeBllGetStudentPhotoInfoReqStructIn(body, request);
    return body;
}

// The returned number is kept in a list, so several requests may be pending at once, each waiting
// for its own reply.
void ZR_EmgergencyContacts::onAvatarIconReq(QString uint_id, QString student_id)
{
    photo_ids_ << TLRosterNetInfo::GetInstance()->RosterNetInfoReq(QStringLiteral("getStudentPhotoInfo"),
                                                                   requestBody(uint_id, student_id));
}

void ZR_EmgergencyContacts::onMedialInfoReq(QString uint_id, QString student_id)
{
    alert_ids_ << TLRosterNetInfo::GetInstance()->RosterNetInfoReq(QStringLiteral("getStudentGuardianMedialInfo"),
                                                                   requestBody(uint_id, student_id));
}

// removeAll tests and clears a number in one step, so a reply is handled once and a number found
// in neither list is ignored. A failed photo request also uses up its number and leaves the
// placeholder in place.
void ZR_EmgergencyContacts::onReplyRes(QByteArray byte, int seq_id, bool result)
{
    if (photo_ids_.removeAll(seq_id) > 0) {
        if (!result)
            return;
        // The bytes are kept as received because onShowIconMsg shows the whole picture, while the
        // panel shows a cropped one.
        photo_bytes_ = byte;
        showPhoto();
        return;
    }
    if (alert_ids_.removeAll(seq_id) > 0) {
        BllGetStudentGuardianMedialInfoResStructOut alerts;
        decodeBllGetStudentGuardianMedialInfoResStructOut(byte.constData(), &alerts);
        onMedialInfoRes(alerts);
    }
}

// The picture is cropped to its centred square first, so scaling it to 60 by 60 without regard to
// proportions does not distort it. The frame grows from 62 to 64, which widens the ring from one
// unit to two on each side.
void ZR_EmgergencyContacts::showPhoto()
{
    const double scale = GetDpiScale();
    const int side = ScaleTruncated(60, scale);
    const QImage square = CentredSquare(QImage::fromData(photo_bytes_));
    const QPixmap scaledPhoto =
        QPixmap::fromImage(square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const int frame = ScaleTruncated(64, scale);
    frame_label_->setFixedSize(frame, frame);
    frame_label_->setPixmap(ScaledResource(QStringLiteral(":/platform/icon_back.png"), frame));
    // The 30 is half of the 60 used for the side, as a full circle needs.
    photo_label_->setPixmap(MakeRoundPixmap(scaledPhoto, ScaleTruncated(30, scale)));
    photo_label_->setCursor(Qt::PointingHandCursor);
    // A second photo reply would otherwise add a second connection, and one click would then open
    // the viewer twice.
    connect(photo_label_, &TLLabel::clicked, this, &ZR_EmgergencyContacts::onShowIconMsg, Qt::UniqueConnection);
}

// A mark needs an alert that is set and not expired: flags 1 and 0 show the button, 1 and 1 leave
// it as it is. Nothing here hides a button, so a mark once shown stays for the life of the panel.
void ZR_EmgergencyContacts::onMedialInfoRes(BllGetStudentGuardianMedialInfoResStructOut tag)
{
    TL_LOG_INFO << "guardian and medical alerts:" << tag.resultDesc;
    if (tag.alertGuardian != 0 && tag.alertGuardianIsExpires == 0)
        guardian_button_->show();
    if (tag.alertMedial != 0 && tag.alertMedialIsExpires == 0)
        medical_button_->show();
}

void ZR_EmgergencyContacts::onShowAlertGuardian()
{
    ShowModalMessageBox(tr("Notification"),
                        tr("Please go to your SIS platform to check the details for this student's guardian alert."),
                        QMessageBox::Ok, this);
}

void ZR_EmgergencyContacts::onShowAlertMedial()
{
    ShowModalMessageBox(tr("Notification"),
                        tr("Please go to your SIS platform to check the details for this student's medical alert."),
                        QMessageBox::Ok, this);
}

// The click is connected in showPhoto, after the bytes were stored, so a reply has been received
// by the time this runs from a click.
void ZR_EmgergencyContacts::onShowIconMsg()
{
    TLImageDialog::GetInstance()->ShowImageBytes(photo_bytes_);
}

// This does not close the window; it just tells the listener, which has to do it.
void ZR_EmgergencyContacts::onCloseWnd()
{
    emit SigClose();
}

// A listener that answers SigClose from onCloseWnd by calling close() gets the signal a second
// time from here, so it must bear repeats. It must also not delete the panel directly in its slot,
// as the base class still handles the event afterwards; deleteLater is the way.
void ZR_EmgergencyContacts::closeEvent(QCloseEvent *event)
{
    emit SigClose();
    BasicWidget::closeEvent(event);
}
