/*
 * Lets the user name an alert type, choose who may send it and pick a sound with a preview, then
 * emits the result and closes. The sound rows come from SetupSoundList, which has to run before
 * SelectSoundType can find anything. The chosen sound lives in m_soundType and m_customName,
 * whereas the sender choice is read back from the text of its box. One player and one stop timer
 * serve the rows, and onStopPalySound is the common way back to silence.
 */
#include "tl_edit_alert_type.h"

#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_vip_sound_getters.h"
#include "tl_alert_list.h"
#include "tl_alert_sound_box_item.h"
#include "tl_alert_sound_table.h"
#include "tl_basic_button.h"
#include "tl_basic_shadow_parameters.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dpi_scale.h"
#include "tl_dropdown_box.h"
#include "tl_inside_folder.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_message_boxes.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_settings_widgets.h"
#include "tl_text_helpers.h"

#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNameBytes = 255;
constexpr int kEditedNameWidth = 380;
// The picker joins a type and its action with this character. Typed or pasted colons are therefore
// taken out of a name, while a picked name keeps its own.
const QLatin1Char kColon(':');

QLabel *NewCaption(const QString &text, QWidget *parent)
{
    return NewSettingsLabel(text, 14, parent);
}

// The source text carries a suffix that sets it apart for translators and must not be shown. The
// option, the box and the comparison in onSubmit all use this function, so their texts match.
QString ManagersAndMembersText()
{
    return TLEditAlertType::tr("Managers and Members#EditAlertType").remove(QStringLiteral("#EditAlertType"));
}

// A custom sound plays from the library's own data folder or from a secure
// address; any other path the service names plays nothing.
QUrl CustomSoundUrl(const QString &path)
{
    // An address with another scheme falls through to the file check and gives an empty URL unless
    // it names a real file. A Windows path such as C:/x.mp3 parses with the scheme "c" and so also
    // goes that way.
    const QUrl url(path);
    if (url.scheme() == QLatin1String("https") && url.isValid())
        return url;
    const QFileInfo file(path);
    if (!file.isFile() || !IsInsideFolder(path, GetAppDataPath()))
        return QUrl();
    // The canonical path has links and ".." resolved. It would be empty for a file that does not
    // exist, which the check above has ruled out.
    return QUrl::fromLocalFile(file.canonicalFilePath());
}

} // namespace

TLEditAlertType::TLEditAlertType(QWidget *parent, bool oneWay)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_oneWay(oneWay)
    , m_name(new TLLineEdit)
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("New Alert Type"));
    HideMaxButton();
    SetMinButtonVisible(false);
    SetFrameFixedWidth(400);
    QWidget *content = GetContentWidget();

    // The edit is created in the initialiser list, before the content widget can be asked for, so
    // it gets its parent here.
    m_name->setParent(content);
    m_name->SetMaxLength(kNameBytes, false);
    m_name->setFixedHeight(ScaleTruncated(30, scale));
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(14);
    m_name->SetScaledFont(nameFont);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_name->setPlaceholderText(tr("Enter Alert Name"));
    m_name->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, "
                                         "219); border-top-left-radius: 6px;border-bottom-left-radius: "
                                         "6px;border-style: inset;padding-left:")
                          + QString::number(ScaleTruncated(8, scale)) + QStringLiteral("px; padding-right:")
                          + QString::number(ScaleTruncated(40, scale)) + QStringLiteral("px;"));
    m_arrow = new BasicDpiAwareWidget<QPushButton>(content);
    const QSize arrowSize(ScaleTruncated(31, scale), ScaleTruncated(30, scale));
    m_arrow->setFixedSize(arrowSize);
    m_arrow->setIconSize(arrowSize);
    m_arrow->setIcon(QIcon(QPixmap(QStringLiteral(":/platform/combobox_dropdown_arrow.png"))
                               .scaled(arrowSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_arrow->setCursor(Qt::PointingHandCursor);
    SetRichTextToolTip(m_arrow, tr("Select Alert Type"));
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(m_name);
    nameRow->addWidget(m_arrow, 0, Qt::AlignRight | Qt::AlignVCenter);

    m_senderBox = new TLCustomizeDropdownBox(content, 2);
    m_senderBox->setFixedHeight(ScaleTruncated(30, scale));
    m_senderBox->SetPlaceholderState(false);
    m_senderBox->SetText(tr("Managers"));
    AddSenderOption(tr("Managers"));
    // In one-way mode "Managers" is the only option offered.
    if (!m_oneWay)
        AddSenderOption(ManagersAndMembersText());

    auto *soundHolder = new QWidget(content);
    soundHolder->setFixedHeight(ScaleTruncated(30, scale));
    // StackAll shows both widgets at once: the dropdown box draws the text and the transparent
    // cover above it takes the clicks.
    auto *overlay = new QStackedLayout(soundHolder);
    overlay->setStackingMode(QStackedLayout::StackAll);
    m_soundBox = new TLCustomizeDropdownBox(soundHolder, 2);
    m_soundBox->setFixedHeight(ScaleTruncated(30, scale));
    m_soundBox->SetPlaceholderState(false);
    m_soundCover = new TLLabel(soundHolder);
    m_soundCover->setFixedSize(ScaleTruncated(360, scale), ScaleTruncated(30, scale));
    m_soundCover->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    m_soundCover->setCursor(Qt::PointingHandCursor);
    overlay->addWidget(m_soundCover);
    overlay->addWidget(m_soundBox);

    m_submit = new BasicButton(tr("Add"), 0, 1, content);
    // There is no name yet; the text handlers enable the button once the field has content.
    m_submit->SetDisabled(true);

    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(20, scale), 0, ScaleTruncated(20, scale), 0);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(NewCaption(tr("Alert Name"), content));
    column->addSpacing(ScaleTruncated(5, scale));
    column->addLayout(nameRow);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addWidget(NewCaption(tr("Alert Senders"), content));
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_senderBox);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addWidget(NewCaption(tr("Sound Type"), content));
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(soundHolder);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addWidget(m_submit, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addStretch();
    // The cover must stay on top, because the sound list opens from its click signal and the sound
    // box's own click is not connected.
    m_soundCover->raise();

    connect(m_senderBox, &TLCustomizeDropdownBox::SigClicked, this, &TLEditAlertType::onExpandAlertSenderBox);
    connect(m_soundCover, &TLLabel::clicked, this, &TLEditAlertType::onExpandSound_box);
    // Stops a running preview before the window goes. The window schedules its own deletion, so an
    // owner must not keep a bare pointer to it.
    connect(this, &BasicWidget::CloseWnd, this, [this] {
        onStopPalySound();
        close();
        deleteLater();
    });
    connect(m_name, &QLineEdit::textChanged, this, &TLEditAlertType::onAlertNameTextChanged);
    // The colon filter hangs on this signal because it supplies the old and new cursor positions,
    // which show what was just inserted.
    connect(m_name, &QLineEdit::cursorPositionChanged, this, &TLEditAlertType::onCursorPositionChanged);
    connect(m_submit, &QPushButton::clicked, this, &TLEditAlertType::onSubmit);
    connect(m_arrow, &QPushButton::clicked, this, &TLEditAlertType::onAlertNameComboBoxClicked);
    // The window is on screen as soon as it is constructed; rows and values from the setters
    // arrive afterwards.
    show();
}

TLEditAlertType::~TLEditAlertType() = default;

void TLEditAlertType::AddSenderOption(const QString &text)
{
    // The popup is created with the first option and shared by the later ones, so its focus signal
    // is connected once.
    if (!m_senderPopup) {
        m_senderPopup = new TLBasicComboxPopup(this);
        connect(m_senderPopup, &TLBasicComboxPopup::SigFocusOutEvent, this,
                &TLEditAlertType::closeAlertSenderComboxPopup);
    }
    auto *item = new TLBasicComboxPopupItem(m_senderPopup);
    item->SetText(text);
    m_senderPopup->RowLayout()->addWidget(item);
    connect(item, &TLBasicComboxPopupItem::SigPopupItem, this, &TLEditAlertType::onAlertSenderItemSig);
}

void TLEditAlertType::ClearSoundList()
{
    // Stopping comes first because it resets the rows in m_rowList. The three containers are then
    // emptied together, so that no later reset or lookup reaches a row that is being deleted.
    onStopPalySound();
    for (TLAlertSoundBoxItem *row : qAsConst(m_rowList))
        row->deleteLater();
    m_rowList.clear();
    m_rows.clear();
    m_builtInIndex.clear();
}

void TLEditAlertType::SetupSoundList(bool vip, const QString &vipId)
{
    ClearSoundList();
    // Without VIP there are just two rows, Escalation1 (sound 4) and No Sound (0).
    if (!vip) {
        AddSoundItem(TLAlertSoundBoxItem::Plain, 0, SoundTypeName(4), 4, QString(), false);
        AddSoundItem(TLAlertSoundBoxItem::Plain, 1, SoundTypeName(0), 0, QString(), false);
        return;
    }
    QList<VipCustomAlertSoundInfo> custom;
    BLLController::GetInstance()->BllGetVipCustomAlertSound(vipId, &custom);
    const QList<int> &order = BuiltInSoundOfferOrder();
    // With no custom sounds the fifteen built-in ones form a flat list without headers, indexed 0
    // to 14.
    if (custom.isEmpty()) {
        for (int index = 0; index < order.size(); ++index)
            AddSoundItem(TLAlertSoundBoxItem::Plain, index, SoundTypeName(quint8(order.at(index))), order.at(index),
                         QString(), false);
        return;
    }
    AddSoundItem(TLAlertSoundBoxItem::Header, 0, tr("Systems Sounds"), 0, QString(), false);
    // The first header holds index 0, so the built-in rows run from 1 to 15 and the second header
    // gets 16.
    for (int index = 0; index < order.size(); ++index)
        AddSoundItem(TLAlertSoundBoxItem::Indented, index + 1, SoundTypeName(quint8(order.at(index))), order.at(index),
                     QString(), false);
    const int customHeader = order.size() + 1;
    AddSoundItem(TLAlertSoundBoxItem::Header, customHeader, tr("Custom Sounds"), 0, QString(), false);
    // Sorting by the pinyin of the lower-case name puts Chinese and Latin names into one
    // alphabetical order that ignores case. Names with equal keys keep the order in which the
    // library delivered them.
    std::stable_sort(custom.begin(), custom.end(), [](const VipCustomAlertSoundInfo &a, const VipCustomAlertSoundInfo &b) {
        return ToPinyin(a.sound_name.toLower()) < ToPinyin(b.sound_name.toLower());
    });
    for (int position = 0; position < custom.size(); ++position)
        AddSoundItem(TLAlertSoundBoxItem::Indented, customHeader + position, custom.at(position).sound_name, 0,
                     custom.at(position).sound_file_path, true);
}

void TLEditAlertType::AddSoundItem(int kind, int index, const QString &name, int soundType, const QString &path,
                                   bool custom)
{
    if (!m_soundPopup) {
        m_soundPopup = new TLBasicComboxPopup(this);
        connect(m_soundPopup, &TLBasicComboxPopup::SigFocusOutEvent, this, &TLEditAlertType::closeBasicComboxPopup);
    }
    auto *row = new TLAlertSoundBoxItem(kind, name, this);
    connect(row, &TLAlertSoundBoxItem::SigPlayingSound, this, &TLEditAlertType::onPlayAlertSound);
    connect(row, &TLAlertSoundBoxItem::SigStopSound, this, &TLEditAlertType::onStopPalySound);
    connect(row, &TLAlertSoundBoxItem::SigItemChecked, this, &TLEditAlertType::onSigItemChecked);
    row->index = index;
    row->soundType = soundType;
    row->path = path;
    row->custom = custom;
    // Headers and custom rows also carry sound number 0. Entering them would overwrite the index
    // of "No Sound" and make SelectSoundType(0) look for the wrong row.
    if (kind != TLAlertSoundBoxItem::Header && !custom)
        m_builtInIndex.insert(soundType, index);
    // This is the same condition under which onStartPlaySound refuses to play, so a row without a
    // sound offers no play button.
    if (soundType == 0 && path.isEmpty())
        row->SetSilent();
    m_soundPopup->RowLayout()->addWidget(row);
    m_rows.insert(name, row);
    m_rowList.append(row);
}

void TLEditAlertType::SelectSoundType(int soundType)
{
    // A number that is not offered chooses the first row that can be chosen.
    TLAlertSoundBoxItem *chosen = nullptr;
    // In the flat VIP list sound 12 is found at index 11. In the two-row list 12 is unknown, so
    // the first selectable row wins and m_soundType becomes 4.
    const auto known = m_builtInIndex.constFind(soundType);
    for (TLAlertSoundBoxItem *row : qAsConst(m_rowList)) {
        if (row->kind == TLAlertSoundBoxItem::Header)
            continue;
        if (known == m_builtInIndex.constEnd() ? !chosen : row->index == *known)
            chosen = row;
    }
    // Before SetupSoundList has run there are no rows, and the current choice stays as it was.
    if (!chosen)
        return;
    m_soundBox->SetText(chosen->name);
    m_soundType = chosen->soundType;
}

void TLEditAlertType::SetCustomSound(const QString &name)
{
    // The name need not be among the rows. Type 0 together with a name is how a custom sound is
    // handed on in onSubmit.
    m_soundBox->SetText(name);
    m_customName = name;
    m_soundType = 0;
}

void TLEditAlertType::SetExistingNames(const QStringList &names)
{
    // Names are stored trimmed and in lower case, the form onSubmit compares with, so " Fire " and
    // "fire" count as the same.
    m_existingNames.clear();
    for (const QString &name : names)
        m_existingNames << name.trimmed().toLower();
}

void TLEditAlertType::SetAlertName(const QString &name)
{
    QFont font = m_name->font();
    font.setPixelSize(ScaleTruncated(14, GetDpiScale()));
    // Must be set before setText, which triggers the cursor handler at once; otherwise a colon in
    // the given name could be filtered out.
    m_skipNextChange = true;
    m_name->setText(ElideTextToWidth(name, ScaleTruncated(kEditedNameWidth, GetDpiScale()), font));
    if (name.isEmpty())
        m_name->setToolTip(QString());
    else
        SetRichTextToolTip(m_name, name);
    // The field may show a shortened text, so the full name is kept here. When it is not empty,
    // onSubmit uses it instead of the field.
    m_editedName = name;
}

void TLEditAlertType::SetNameReadOnly(bool readOnly)
{
    m_name->setReadOnly(readOnly);
    m_name->setDisabled(readOnly);
    m_name->setStyleSheet(QStringLiteral("background-color:white;border: none;"));
    // The arrow is of no use when the name is fixed or the organisation has no types to pick from.
    // With readOnly set, the library is not asked.
    m_arrow->setHidden(readOnly || !OrganisationHasAlertTypes());
}

void TLEditAlertType::SetNamePickerHidden(bool hidden)
{
    m_arrow->setHidden(hidden || !OrganisationHasAlertTypes());
}

bool TLEditAlertType::OrganisationHasAlertTypes() const
{
    BllGetAlertTypeStructOut types;
    BLLController::GetInstance()->BllGetAlertType(&types);
    return !types.alert_type_arr.isEmpty();
}

void TLEditAlertType::SetSubmitText(const QString &text)
{
    m_submit->setText(text);
}

void TLEditAlertType::SetSenderType(quint8 senderType)
{
    // A sender type missing from m_senderMap reads as -1 and shows as "Managers", the narrower
    // choice.
    m_senderBox->SetText(m_senderMap.value(senderType, -1) == 1 ? ManagersAndMembersText() : tr("Managers"));
}

void TLEditAlertType::onAlertSenderItemSig()
{
    // sender() is set only while a signal is being delivered, so calling this slot directly would
    // change no text and just close the popup.
    auto *item = qobject_cast<TLBasicComboxPopupItem *>(sender());
    if (item)
        m_senderBox->SetText(item->GetText());
    m_senderPopup->close();
    m_senderPopup->ClearMouseInside();
}

void TLEditAlertType::onSigItemChecked()
{
    auto *row = qobject_cast<TLAlertSoundBoxItem *>(sender());
    if (!row || row->kind == TLAlertSoundBoxItem::Header)
        return;
    m_soundBox->SetText(row->name);
    m_soundPopup->close();
    m_soundPopup->ClearMouseInside();
    // A built-in row clears the name; otherwise one left from an earlier custom choice would be
    // submitted along with the new sound number.
    m_customName = row->custom ? row->name : QString();
    m_soundType = row->soundType;
    onStopPalySound();
}

void TLEditAlertType::onPlayAlertSound()
{
    auto *playing = qobject_cast<TLAlertSoundBoxItem *>(sender());
    if (!playing)
        return;
    // The clicked row switched itself to playing before it emitted the signal, so it is skipped
    // here and the others go back to idle.
    for (TLAlertSoundBoxItem *row : qAsConst(m_rowList))
        if (row != playing)
            row->ResetPlaying();
    if (m_player)
        m_player->deleteLater();
    if (m_stopTimer) {
        // Left running, the previous preview's timer would cut the new one short.
        m_stopTimer->stop();
        m_stopTimer->deleteLater();
    }
    onStartPlaySound(playing->soundType, playing->path);
}

void TLEditAlertType::onStartPlaySound(int type, QString sound_path)
{
    if (type == 0 && sound_path.isEmpty())
        return;
    // A path takes precedence over the number. Sound 1 without a path plays alert_0.mp3 from the
    // resources.
    const QUrl media = sound_path.isEmpty() ? QUrl(BuiltInSoundPreviewUrl(type)) : CustomSoundUrl(sound_path);
    // The row stays in its playing state until the timer ends it, as with
    // a file that cannot be played.
    if (!media.isEmpty()) {
        m_player = new QMediaPlayer(this);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &TLEditAlertType::onMediaStatusChanged);
        m_player->setMedia(media);
        m_player->play();
    }
    // Started even when there is no media, as it is then what returns the row to idle. The timer
    // repeats by default, but its slot stops and discards it on the first timeout.
    m_stopTimer = new QTimer(this);
    m_stopTimer->setInterval(previewLimitMs);
    connect(m_stopTimer, &QTimer::timeout, this, &TLEditAlertType::onStopPalySound);
    m_stopTimer->start();
}

void TLEditAlertType::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // Other states are ignored, so a file that fails to load is left to the stop timer.
    if (status == QMediaPlayer::EndOfMedia)
        onStopPalySound();
}

void TLEditAlertType::onStopPalySound()
{
    // Can be called at any time, also when nothing plays. It may run from a signal of the very
    // player or timer it discards, which is why both go through deleteLater instead of being
    // deleted on the spot.
    if (m_player) {
        m_player->stop();
        m_player->deleteLater();
        m_player = nullptr;
    }
    if (m_stopTimer) {
        m_stopTimer->stop();
        m_stopTimer->deleteLater();
        m_stopTimer = nullptr;
    }
    for (TLAlertSoundBoxItem *row : qAsConst(m_rowList))
        row->ResetPlaying();
}

void TLEditAlertType::onAlertNameTextChanged(QString text)
{
    m_submit->SetDisabled(text.isEmpty());
}

// Filters colons out of what the user enters. Its own setText and clear calls can trigger it
// again, but the text then holds no colon and passes through.
void TLEditAlertType::onCursorPositionChanged(int oldPos, int newPos)
{
    const QString text = m_name->text();
    m_submit->SetDisabled(text.isEmpty());
    // A cursor movement alone leaves the text as it was and needs no filtering.
    if (text == m_lastText)
        return;
    m_lastText = text;
    // Text set by SetAlertName or the picker is let through once with its colons.
    if (m_skipNextChange) {
        m_skipNextChange = false;
        return;
    }
    if (text.isEmpty())
        return;
    if (text == QString(kColon)) {
        m_name->clear();
        return;
    }
    if (!text.contains(kColon))
        return;
    // One colon was typed. For "Fi:re" with the cursor going from 2 to 3 the field becomes "Fire"
    // and the cursor returns to 2, since setText would leave it at the end.
    if (newPos == oldPos + 1 && oldPos >= 0 && oldPos < text.size() && text.at(oldPos) == kColon) {
        m_name->setText(QString(text).remove(kColon));
        m_name->setCursorPosition(oldPos);
        return;
    }
    // The cursor did not advance, as after a backspace, so nothing was inserted before it.
    // Shortening a picked "Fire:Drill" thus keeps its colon.
    if (newPos < oldPos + 1)
        return;
    // Only the stretch the cursor passed over is examined. Pasting "a:b" into an empty field gives
    // "ab", while adding an "s" to "Fire:Drill" leaves the earlier colon in place.
    if (text.mid(oldPos, newPos - oldPos).contains(kColon))
        m_name->setText(QString(text).remove(kColon));
}

void TLEditAlertType::onAlertNameComboBoxClicked()
{
    m_picker = new TLAlertList(this);
    const QPoint cursor = QCursor::pos();
    // Centres the picker horizontally on the mouse pointer and places it 20 pixels below.
    m_picker->move(cursor.x() - m_picker->width() / 2, cursor.y() + 20);
    connect(m_picker, &TLAlertList::OnAlertNameSelected, this, &TLEditAlertType::onAlertNameSelected);
}

void TLEditAlertType::onAlertNameSelected(QString name)
{
    // A picked action arrives as "Type:Action", and the flag keeps its colon from being filtered.
    m_skipNextChange = true;
    m_name->setText(name);
}

void TLEditAlertType::onSubmit()
{
    // The button is enabled by any text, spaces included, so a name that is empty after trimming
    // is turned away here and the window stays open.
    const QString name = (m_editedName.isEmpty() ? m_name->text() : m_editedName).trimmed();
    if (name.isEmpty())
        return;
    // The window also stays open on a duplicate, so the user can change the name.
    if (m_existingNames.contains(name.toLower())) {
        ShowMessageBox(tr("Notification"), tr("The alert type exists already."));
        return;
    }
    // The displayed text is the only record of the sender choice, hence the comparison with the
    // same function that supplied the option.
    const uchar senderType = m_senderBox->GetText() == ManagersAndMembersText() ? 1 : 0;
    onStopPalySound();
    // The sound number is narrowed to one byte. For a custom sound it is 0 and the name identifies
    // the sound. Deletion is deferred because this slot runs inside a click of the window's own
    // button.
    emit OnNewAlertTypeSubmit(name, senderType, uchar(m_soundType & 0xff), m_customName);
    close();
    deleteLater();
}

void TLEditAlertType::ShowPopupUnder(QWidget *popup, QWidget *box, int height)
{
    // The popup takes the width of its box and opens 3 scaled pixels below it, in screen
    // coordinates.
    popup->resize(box->width(), ScaleTruncated(height, GetDpiScale()));
    popup->move(box->mapToGlobal(QPoint(0, box->height())) + QPoint(0, ScaleTruncated(3, GetDpiScale())));
    popup->showNormal();
    popup->activateWindow();
    // The popup needs the focus, because its focus-out signal is what closes it when the user
    // clicks elsewhere.
    popup->setFocus();
}

void TLEditAlertType::onExpandAlertSenderBox()
{
    // 40 is for the single row of one-way mode, 70 for two rows.
    ShowPopupUnder(m_senderPopup, m_senderBox, m_oneWay ? 40 : 70);
}

void TLEditAlertType::onExpandSound_box()
{
    // There is no popup until the first sound row has been added. The index counts built-in sounds
    // only: the two-row list opens at 70, the full list of fifteen at 260.
    if (m_soundPopup)
        ShowPopupUnder(m_soundPopup, m_soundBox, m_builtInIndex.size() > 2 ? 260 : 70);
}

void TLEditAlertType::closeAlertSenderComboxPopup()
{
    m_senderPopup->close();
    m_senderPopup->hide();
}

void TLEditAlertType::closeBasicComboxPopup()
{
    m_soundPopup->close();
    m_soundPopup->hide();
}
