#include "ui_alert_message_box.h"

#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_line_clipped_text.h"
#include "tl_log_line.h"
#include "tl_message_box_parts.h"
#include "tl_text_highly_adaptive.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The pop-up's title bar, the title row, the buttons, spacings and margins.
constexpr int kBoxOutsideTexts = 220;
constexpr int kElidedMessageHeight = 75;
// A headline is cut to a few lines, or scrolls; far beyond this it is no
// headline, and its layout would hold the window.
constexpr int kAlertTextCharacters = 10000;
// An alert's instructions may run to pages, and are read whole, scrolling:
// this many characters still lay out in a blink; far beyond is no alert.
constexpr int kAlertDetailCharacters = 100000;

} // namespace

UI_AlertMessageBox::UI_AlertMessageBox(const QString &message, const QString &detail, int, QWidget *parent,
                                       bool elide, DetailFormat format)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    TL_LOG_INFO << "new message box.";
    setFixedWidth(ScaleTruncated(320, dpi_scale_));

    auto *messageView = new TLTextHighlyAdaptive(this);
    messageView->SetFixedWidthScaled(280, false);
    messageView->setReadOnly(true);
    messageView->setTextInteractionFlags(Qt::NoTextInteraction);
    messageView->setContextMenuPolicy(Qt::NoContextMenu);
    messageView->SetFontPixelSizeScaled(15);
    // A type of one word breaks, and is then cut with "..." like any text.
    CentreBoxText(messageView);
    // The texts share what the screen leaves, at most half the work area;
    // beyond it they scroll. A pop-up stays until it is answered, and the
    // notices that come meanwhile are placed clear of it: it leaves them room.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int workArea = screen ? screen->availableGeometry().height() : 0;
    const int room = qMin(workArea - ScaleTruncated(kBoxOutsideTexts, dpi_scale_), workArea / 2);
    const int elidedHeight = ScaleTruncated(kElidedMessageHeight, dpi_scale_);
    const int messageRoom = elide ? elidedHeight : room / 2;
    if (elide)
        messageView->SetElideHeight(true, elidedHeight);
    else
        messageView->SetScrollHeight(messageRoom);
    messageView->SetShowText(BoundedBoxText(message, kAlertTextCharacters));
    messageView->setVisible(!message.isEmpty());
    messageView->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // Marks stacked on a letter of an alert's text stay off the lines around it.
    auto *detailView = new TLLineClippedText();
    detailView->SetFixedWidthScaled(280, false);
    detailView->setReadOnly(true);
    detailView->setContextMenuPolicy(Qt::NoContextMenu);
    detailView->SetFontPixelSizeScaled(14);
    detailView->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(84,84,84);"));
    detailView->SetScrollHeight(qMax(elidedHeight, room - messageRoom));
    if (format == DetailFormat::ClientHtml)
        SetBoundedBoxHtml(detailView, detail, kAlertDetailCharacters);
    else
        detailView->SetShowText(BoundedBoxText(detail, kAlertDetailCharacters));
    detailView->SetLinksOpenOutside(true);

    message_view = messageView;
    detail_view = detailView;
    icon_label = new BasicDpiAwareWidget<QLabel>();
    icon_label->SetScaledFixedSize(30, 30);

    title_label = new BasicDpiAwareWidget<QLabel>(this);
    title_label->setTextFormat(Qt::PlainText);
    QFont titleFont = title_label->font();
    titleFont.setWeight(QFont::Bold);
    titleFont.setPixelSize(ScaleTruncated(16, title_label->GetDpiScale()));
    title_label->setFont(titleFont);
    title_label->setWordWrap(true);
    title_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    title_label->setFixedHeight(ScaleTruncated(32, title_label->GetDpiScale()));
    auto *titleRow = new QHBoxLayout(title_label);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(icon_label, 0, Qt::AlignVCenter);
    titleRow->addStretch();

    sound_notice_label = new BasicDpiAwareWidget<QLabel>(this);
    sound_notice_label->setTextFormat(Qt::PlainText);
    sound_notice_label->setWordWrap(true);
    sound_notice_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    sound_notice_label->setFixedWidth(ScaleTruncated(280, sound_notice_label->GetDpiScale()));
    QFont noticeFont = sound_notice_label->font();
    noticeFont.setPixelSize(ScaleTruncated(13, sound_notice_label->GetDpiScale()));
    sound_notice_label->setFont(noticeFont);
    sound_notice_label->setStyleSheet(QStringLiteral("color: rgb(251, 11, 11);"));
    sound_notice_label->hide();

    button_row = new BasicDpiAwareWidget<QWidget>(this);
    button_row->setFixedHeight(ScaleTruncated(30, button_row->GetDpiScale()));

    cancel_button = new BasicButton(tr("Cancel"), 2, 4);
    check_button = new BasicButton(tr("Check"), 0, 4);
    checklist_button = new BasicButton(tr("Checklist"), 0, 4);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(this);
    layout->addWidget(title_label);
    layout->addWidget(messageView);
    layout->addWidget(detailView);
    layout->addWidget(sound_notice_label, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(5, layout->GetDpiScale()));
    layout->addWidget(button_row);
    layout->addSpacing(ScaleTruncated(25, layout->GetDpiScale()));
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(ScaleTruncated(15, layout->GetDpiScale()));
    layout->SetScaledContentsMargins(20, 0, 20, 0);
}

void UI_AlertMessageBox::ShowSoundNotice(const QString &text)
{
    sound_notice_label->setText(text);
    if (!sound_notice_label->isHidden())
        return;
    sound_notice_label->show();
    window()->adjustSize();
}

void UI_AlertMessageBox::HideSoundNotice()
{
    if (sound_notice_label->isHidden())
        return;
    sound_notice_label->hide();
    window()->adjustSize();
}

UI_AlertMessageBox::~UI_AlertMessageBox()
{
    for (const QPointer<BasicButton> &button : {cancel_button, check_button, checklist_button}) {
        if (button && !button->parent())
            delete button.data();
    }
}
