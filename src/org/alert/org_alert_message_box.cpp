/*
 * Shows an alert or release pop-up, turns its buttons into exit codes and marks the alert as read
 * once. SetAlertKey enters the box in a map shared by the whole process, and being in that map
 * means the read state is still owed. Buttons and closing go through answer, which takes the box
 * out of the map, sends the read state and then emits the code. OnReadElsewhere takes it out
 * without sending. A box that never got a key emits its codes but sends no read state.
 */
#include "org_alert_message_box.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_alert_sound.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_uncovered_windows.h"
#include "ui_alert_message_box.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The map does not own the boxes, so a box has to take its entry out before it dies.
QHash<QString, OrgAlertMessageBox *> &openAlertBoxes()
{
    static QHash<QString, OrgAlertMessageBox *> boxes;
    return boxes;
}

} // namespace

OrgAlertMessageBox::OrgAlertMessageBox(const QString &firstLine, const QString &body, int kind, QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(10, 10, 0, 0))
    , content(new UI_AlertMessageBox(firstLine, body, kind, this, false,
                                     UI_AlertMessageBox::DetailFormat::ClientHtml))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    KeepUncovered(this);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);

    const double scale = GetDpiScaleFactor();
    const bool release = kind == 5;
    content->title_label->setText(release ? tr("Alert Released") : tr("Alert"));
    const QPixmap icon(release ? QStringLiteral(":/common/alert_released.png") : QStringLiteral(":/common/alert_icon.png"));
    const int side = ScaleRounded(30, scale);
    content->icon_label->setPixmap(icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    BasicButton *first = content->cancel_button;
    auto *row = new QHBoxLayout(content->button_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (release) {
        first->setText(tr("OK"));
        first->SetButtonType(0);
        row->addStretch(1);
        row->addWidget(first);
        row->addStretch(1);
    } else if (kind == 6) {
        // Spare width is shared 2:1:1:2, so 60 spare pixels become 20, 10, 10 and 20 around the
        // three buttons.
        row->addStretch(2);
        row->addWidget(first);
        row->addStretch(1);
        row->addWidget(content->check_button);
        row->addStretch(1);
        row->addWidget(content->checklist_button);
        row->addStretch(2);
    } else {
        row->addStretch(1);
        row->addWidget(first);
        row->addSpacing(ScaleTruncated(20, scale));
        row->addWidget(content->check_button);
        row->addStretch(1);
    }
    if (!release)
        first->setText(tr("Cancel"));

    connect(first, &QPushButton::clicked, this, &OrgAlertMessageBox::onOkBtnClicked);
    connect(content->check_button, &QPushButton::clicked, this, &OrgAlertMessageBox::onAlertBtnClicked);
    connect(content->checklist_button, &QPushButton::clicked, this, &OrgAlertMessageBox::onChecklistBtnClicked);
    connect(this, &BasicDialog::CloseWnd, this, &OrgAlertMessageBox::onCloseWnd);
    // While no sound output exists, each pop-up on screen says its sound is silent.
    connect(TLAlertSound::GetInstance(), &TLAlertSound::SigNoOutput, this,
            [this] { content->ShowSoundNotice(TLAlertSound::NoOutputText()); });
    connect(TLAlertSound::GetInstance(), &TLAlertSound::SigOutputBack, content, &UI_AlertMessageBox::HideSoundNotice);
}

OrgAlertMessageBox::~OrgAlertMessageBox()
{
    // A later box with the same key replaces this one in the map, and its entry must survive this
    // destructor.
    if (!boxKey.isEmpty() && openAlertBoxes().value(boxKey) == this)
        openAlertBoxes().remove(boxKey);
}

void OrgAlertMessageBox::SetAlertKey(qint64 alert_id, int kind)
{
    alertId = alert_id;
    boxKind = kind;
    // Kind 4 with id 17 gives "4_17". The kind keeps an alert and a release with the same id
    // apart.
    boxKey = QStringLiteral("%1_%2").arg(kind).arg(alert_id);
    openAlertBoxes().insert(boxKey, this);
}

OrgAlertMessageBox *OrgAlertMessageBox::OpenBox(const QString &key)
{
    return openAlertBoxes().value(key);
}

void OrgAlertMessageBox::OnReadElsewhere()
{
    if (boxKey.isEmpty() || openAlertBoxes().value(boxKey) != this)
        return;
    // Removed before the signal, so that a close set off by a listener finds no entry in
    // onClearUnread and sends no read state.
    openAlertBoxes().remove(boxKey);
    emit SigButtonClicked(1);
}

void OrgAlertMessageBox::onClearUnread()
{
    // Lets the read state out once: the first call removes the entry, and later ones return here.
    if (boxKey.isEmpty() || openAlertBoxes().value(boxKey) != this)
        return;
    openAlertBoxes().remove(boxKey);
    BllOrgAlertSetReadedStateStructIn read;
    read.alert_id = alertId;
    // Kind 4 is reported as state 1, kind 5 as 2 and the rest as 0.
    read.alert_state = boxKind == 4 ? 1 : boxKind == 5 ? 2 : 0;
    BLLController::GetInstance()->BllOrgAlertSetReadedState(read);
}

void OrgAlertMessageBox::answer(int code)
{
    onClearUnread();
    emit SigButtonClicked(code);
}

void OrgAlertMessageBox::onOkBtnClicked()
{
    answer(1);
}

void OrgAlertMessageBox::onAlertBtnClicked()
{
    answer(2);
}

void OrgAlertMessageBox::onChecklistBtnClicked()
{
    answer(3);
}

void OrgAlertMessageBox::onCloseWnd()
{
    answer(1);
}

void OrgAlertMessageBox::closeEvent(QCloseEvent *event)
{
    // Closing counts as the first button. After a button has already answered, this emits code 1
    // as well, but the read state is not sent again.
    answer(1);
    BasicDialog::closeEvent(event);
}
