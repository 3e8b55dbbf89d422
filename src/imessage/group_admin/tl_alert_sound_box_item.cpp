/*
 * Builds one row of a sound list and runs its idle and playing states. The constructor lays out
 * either a header or a selectable row, then gives both the same play and stop buttons. A click on
 * play starts the animation timer, swaps the buttons and emits a signal; the row itself plays no
 * audio and leaves that to the listener. The running timer is the playing state, so there is no
 * separate flag to keep in step. ResetPlaying emits nothing, which lets a listener call it on its
 * rows from a stop handler without starting a loop.
 */
#include "tl_alert_sound_box_item.h"

#include "tl_dpi_scale.h"
#include "tl_label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kAnimationMs = 300;
// At scale 1 the widths keep the buttons of both row kinds in one column: a 25 px indent plus 295
// equals the plain 320. The silent widths add the 27 px of the hidden button, giving 347 and 322.
constexpr int kPlainNameWidth = 320;
constexpr int kIndentedNameWidth = 295;
constexpr int kSilentPlainNameWidth = 347;
constexpr int kSilentIndentedNameWidth = 322;

QIcon StopIcon(int step)
{
    return QIcon(QStringLiteral(":/message/sound_blue_icon%1.png").arg(step));
}

QPushButton *NewSoundButton(const QString &icon, QWidget *parent, double scale)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(ScaleTruncated(27, scale), ScaleTruncated(27, scale)));
    button->setFixedSize(ScaleTruncated(27, scale), ScaleTruncated(30, scale));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border: none;"));
    return button;
}

} // namespace

TLAlertSoundBoxItem::TLAlertSoundBoxItem(int kind, const QString &name, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , kind(kind)
    , name(name)
    , m_animation(new QTimer(this))
{
    const double scale = GetDpiScale();
    setStyleSheet(QStringLiteral("background-color: none;"));
    setFixedHeight(ScaleTruncated(30, scale));
    if (kind != Header)
        setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    if (kind == Header) {
        auto *arrow = new BasicDpiAwareWidget<QPushButton>(this);
        arrow->setIcon(QIcon(QStringLiteral(":/message/open_icon.png")));
        arrow->setIconSize(QSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale)));
        arrow->setFixedSize(ScaleTruncated(25, scale), ScaleTruncated(30, scale));
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFlat(true);
        arrow->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
        row->addWidget(arrow);
        auto *caption = new BasicDpiAwareWidget<QLabel>(this);
        caption->setTextFormat(Qt::PlainText);
        caption->setText(name);
        QFont font = caption->font();
        font.setPixelSize(ScaleTruncated(14, scale));
        caption->setFont(font);
        caption->setFixedSize(ScaleTruncated(322, scale), ScaleTruncated(30, scale));
        caption->setStyleSheet(QStringLiteral("color: rgb(24, 24, 24)"));
        // Being a child of the caption, the transparent button lies over it and takes left presses
        // there before they can travel up to the row.
        auto *cover = new QPushButton(caption);
        cover->setFixedSize(caption->size());
        cover->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
        row->addWidget(caption);
    } else {
        if (kind == Indented)
            row->addSpacing(ScaleTruncated(25, scale));
        // Only selectable rows get a name label. On a header m_nameLabel stays null, so users of
        // NameLabel() and SetSilent must allow for that.
        m_nameLabel = new TLLabel(this);
        m_nameLabel->setTextFormat(Qt::PlainText);
        m_nameLabel->setText(name);
        QFont font = m_nameLabel->font();
        font.setPixelSize(ScaleTruncated(14, scale));
        m_nameLabel->setFont(font);
        m_nameLabel->setStyleSheet(tr("padding-left:%1px;color: rgb(84, 84, 84)").arg(ScaleTruncated(5, scale)));
        m_nameLabel->setFixedWidth(ScaleTruncated(kind == Plain ? kPlainNameWidth : kIndentedNameWidth, scale));
        row->addWidget(m_nameLabel);
        // Clicks reported by the label and left presses that reach the row itself both end in
        // SigItemChecked.
        connect(m_nameLabel, &TLLabel::clicked, this, &TLAlertSoundBoxItem::onSendItemSig);
    }
    m_play = NewSoundButton(QStringLiteral(":/message/sound_gray.png"), this, scale);
    m_stop = NewSoundButton(QStringLiteral(":/message/sound_blue_icon3.png"), this, scale);
    m_stop->hide();
    // soundType and path still have their defaults here, so a selectable row starts with its play
    // button whatever its sound. The creator fills in the fields afterwards and calls SetSilent if
    // there is nothing to play.
    if (kind == Header) {
        m_play->hide();
    }
    row->addWidget(m_play);
    row->addWidget(m_stop);
    row->addSpacing(ScaleTruncated(11, scale));
    row->addStretch();

    m_animation->setInterval(kAnimationMs);
    connect(m_play, &QPushButton::clicked, this, &TLAlertSoundBoxItem::onPlayingSound);
    connect(m_stop, &QPushButton::clicked, this, &TLAlertSoundBoxItem::onStopSound);
    connect(m_animation, &QTimer::timeout, this, &TLAlertSoundBoxItem::onTimeout);
}

TLAlertSoundBoxItem::~TLAlertSoundBoxItem() = default;

void TLAlertSoundBoxItem::SetSilent()
{
    m_play->hide();
    m_stop->hide();
    if (m_nameLabel)
        m_nameLabel->setFixedWidth(
            ScaleTruncated(kind == Plain ? kSilentPlainNameWidth : kSilentIndentedNameWidth, GetDpiScale()));
}

bool TLAlertSoundBoxItem::IsPlaying() const
{
    return m_animation->isActive();
}

void TLAlertSoundBoxItem::mousePressEvent(QMouseEvent *event)
{
    if (kind != Header && event->button() == Qt::LeftButton)
        emit SigItemChecked();
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}

void TLAlertSoundBoxItem::onSendItemSig()
{
    if (kind != Header)
        emit SigItemChecked();
}

void TLAlertSoundBoxItem::onPlayingSound()
{
    // The timer starts before the signal goes out, so a listener already finds IsPlaying() true
    // and can reset the other rows while leaving this one alone.
    m_animation->start();
    m_play->hide();
    m_stop->show();
    emit SigPlayingSound();
}

void TLAlertSoundBoxItem::onStopSound()
{
    // The row is idle again before listeners hear of the stop.
    ResetPlaying();
    emit SigStopSound();
}

void TLAlertSoundBoxItem::onTimeout()
{
    // The counter runs 1, 2, 3 and wraps to 0, showing frames 3, 2 and 1 in turn. With a tick each
    // 300 ms a full cycle takes 900 ms.
    ++m_counter;
    if (m_counter == 3) {
        m_stop->setIcon(StopIcon(1));
        m_counter = 0;
    } else if (m_counter == 2) {
        m_stop->setIcon(StopIcon(2));
    } else if (m_counter == 1) {
        m_stop->setIcon(StopIcon(3));
    }
}

void TLAlertSoundBoxItem::ResetPlaying()
{
    // Harmless on a row that is already idle. Counter and icon go back to their starting values,
    // so the next playback begins with frame 3 again.
    m_animation->stop();
    m_counter = 0;
    m_stop->hide();
    m_stop->setIcon(StopIcon(3));
    // A custom sound has soundType 0 but a path, so it gets its play button back. Type 0 without a
    // path stays hidden, which preserves what SetSilent did.
    m_play->setVisible(kind != Header && HasSound());
}
