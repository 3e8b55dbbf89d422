/*
 * Lays out a notice-group conversation page and polices what goes into its message edit. Every
 * text change runs through one slot that removes certain line breaks, cuts the text to a byte
 * limit and then sets the Send button's state. An event filter turns Ctrl+Enter into a line break,
 * and pictures dropped on the page go into the edit. The tool buttons, the menu, Show More and
 * Send get no handlers here; they are public members for other code to reach.
 */
#include "ui_notice_view.h"

#include "message/tl_qpush_button.h"
#include "mtextedit.h"
#include "tl_audio_record.h"
#include "tl_basic_button.h"
#include "tl_basic_vertical_scroll_area.h"
#include "org_window_frame.h"
#include "tl_picture_file.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_length_limit.h"
#include "ui_label.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Counted in UTF-8 bytes, not characters: 200 ASCII letters fit, but only 66 characters of three
// bytes each, as 67 would take 201.
constexpr int kMessageBytes = 200;


} // namespace

// Builds the page from top to bottom: heading, scroll area, voice bar, compose area. The public
// pointers have no value until their widget is created here, so the filter and the text slot,
// which use them, are attached last.
UINoticeView::UINoticeView(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = dpi_scale_;
    QFont base = font();
    base.setPixelSize(ScaleTruncated(14, scale));
    setFont(base);
    // Without this Qt delivers neither the drag nor the drop events handled below.
    setAcceptDrops(true);

    auto *header = new QLabel(this);
    header->setFixedHeight(ScaleTruncated(45, scale));
    header->setWordWrap(true);
    header->setAlignment(Qt::AlignCenter);
    titleLabel = new QLabel(header);
    titleLabel->setFixedWidth(ScaleTruncated(360, scale));
    titleLabel->setWordWrap(true);
    titleLabel->setAlignment(Qt::AlignCenter);
    // A group name containing markup is shown literally.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(123,123,123)"));
    titleLabel->setFont(base);
    menuButton = new QPushButton(header);
    menuButton->setFlat(true);
    menuButton->setFocusPolicy(Qt::NoFocus);
    menuButton->setCursor(Qt::PointingHandCursor);
    menuButton->setFixedSize(ScaleTruncated(30, scale), ScaleTruncated(36, scale));
    // The picture is 20 units wide inside a 30 by 36 icon area. An icon is not drawn larger than
    // its pixmap, so it stays that size with a margin around it.
    menuButton->setIcon(QIcon(QPixmap(QStringLiteral(":/common/menu_btn_normal.png"))
                                  .scaledToWidth(ScaleTruncated(20, scale), Qt::SmoothTransformation)));
    menuButton->setIconSize(QSize(ScaleTruncated(30, scale), ScaleTruncated(36, scale)));
    menuButton->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background-color: rgba(0, 0, 0, 0); }QPushButton:hover { background-color: "
        "rgb(240, 240, 240); }QPushButton:pressed { background-color: rgb(230, 230, 230); }"));
    SetRichTextToolTip(menuButton, tr("Group Details"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addStretch();
    headerLayout->addWidget(titleLabel, 0, Qt::AlignCenter);
    headerLayout->addStretch();
    headerLayout->addWidget(menuButton);
    headerLayout->addSpacing(ScaleTruncated(10, scale));

    scrollArea = new BasicVerticalScrollArea(this);
    scrollArea->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scrollArea->setAutoFillBackground(true);
    scrollArea->setStyleSheet(QStringLiteral("background-color: white; border: none;"));
    scrollArea->verticalScrollBar()->setSingleStep(ScaleTruncated(30, scale));
    auto *content = new QWidget;
    contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(ScaleTruncated(20, scale));
    contentLayout->setContentsMargins(0, 0, 0, ScaleTruncated(20, scale));
    // Rows gather at the top left, so a short conversation does not spread over the height of the
    // page.
    contentLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    showMoreLabel = new UILabel(content, false);
    showMoreLabel->setText(tr("Show More"));
    showMoreLabel->setFixedHeight(ScaleTruncated(25, scale));
    showMoreLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    showMoreLabel->setCursor(Qt::PointingHandCursor);
    showMoreLabel->setStyleSheet(QStringLiteral("border-width:0;border-style:outset;color:#0E71FF;"));
    // This label is the first entry of contentLayout, so code that walks or clears the rows has to
    // start from index 1.
    contentLayout->addWidget(showMoreLabel, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the content widget. The layout is installed on it
    // beforehand, as Qt requires for the content to be sized and shown properly.
    scrollArea->setWidget(content);

    voiceBar = new TLAudioRecord(this);
    voiceBar->setFixedHeight(ScaleTruncated(30, scale));
    // A hidden widget takes no room in the layout, so the compose area sits right under the scroll
    // area until the bar is shown.
    voiceBar->hide();

    auto *compose = new QWidget(this);
    // The height is shared by everything in the compose area. Of the 120 units the two lines take
    // 4 and the edit 60, which leaves 56 for the tool row and the Send row together; enlarging one
    // part means raising this too.
    compose->setFixedHeight(ScaleTruncated(120, scale));
    compose->setStyleSheet(QStringLiteral("background-color:white;"));
    imageButton = new TLQPushButton(QStringLiteral(":/message/msg_image.png"), compose);
    audioButton = new TLQPushButton(QStringLiteral(":/message/msg_audio.png"), compose);
    videoButton = new TLQPushButton(QStringLiteral(":/message/msg_video.png"), compose);
    fileButton = new TLQPushButton(QStringLiteral(":/message/msg_file.png"), compose);
    // The order of this list is the order of the buttons on screen, from left to right.
    const QList<QPair<TLQPushButton *, QString>> tools{{imageButton, tr("Send Image")},
                                                       {audioButton, tr("Send Audio")},
                                                       {videoButton, tr("Send Video")},
                                                       {fileButton, tr("Send File")}};
    auto *toolRow = new QHBoxLayout;
    toolRow->setSpacing(0);
    toolRow->setContentsMargins(ScaleTruncated(5, scale), 0, 0, 0);
    for (const auto &tool : tools) {
        tool.first->SetButtonSize(30, 30);
        SetRichTextToolTip(tool.first, tool.second);
        toolRow->addWidget(tool.first, 0, Qt::AlignVCenter);
    }
    toolRow->addStretch();
    messageEdit = new MTextEdit(compose);
    messageEdit->setFixedHeight(ScaleTruncated(60, scale));
    messageEdit->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 255);border: none;padding-left:10px; padding-right:10px;"));
    messageEdit->setPlaceholderText(tr("Write a message..."));
    messageEdit->setFont(base);
    // With both bars off, longer text still scrolls to follow the cursor.
    messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messageEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Formatted text is pasted as plain characters, so the message keeps one uniform look.
    messageEdit->setAcceptRichText(false);
    sendButton = new BasicButton(tr("Send"), 0, 1, compose);
    // The edit starts empty and no change has been signalled yet, so the button has to be disabled
    // by hand.
    sendButton->SetEnabled(false);
    auto *sendRow = new QHBoxLayout;
    sendRow->setSpacing(0);
    sendRow->setContentsMargins(0, 0, ScaleTruncated(10, scale), 0);
    sendRow->addStretch();
    sendRow->addWidget(sendButton, 0, Qt::AlignRight | Qt::AlignBottom);
    auto *composeLayout = new QVBoxLayout(compose);
    composeLayout->setSpacing(0);
    composeLayout->setContentsMargins(0, 0, 0, 0);
    composeLayout->addWidget(MakeOrgLine(compose, ScaleTruncated(2, scale), QStringLiteral("background-color: rgb(240, 240, 240)")));
    composeLayout->addLayout(toolRow);
    composeLayout->addWidget(MakeOrgLine(compose, ScaleTruncated(2, scale), QStringLiteral("background-color: rgb(240, 240, 240)")));
    composeLayout->addWidget(messageEdit);
    composeLayout->addLayout(sendRow);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addWidget(MakeOrgLine(this, ScaleTruncated(2, scale), QStringLiteral("background-color: rgb(219, 219, 219)")));
    // Only the scroll area may stretch; the parts around it have fixed heights, so it takes all
    // the spare room when the window grows.
    layout->addWidget(scrollArea, 1);
    layout->addWidget(voiceBar);
    layout->addWidget(compose);

    // The filter sees each key before the edit does, which is what allows it to replace the edit's
    // handling of Ctrl+Enter.
    messageEdit->installEventFilter(this);
    connect(messageEdit, &QTextEdit::textChanged, this, &UINoticeView::onMsgTextEditTextChanged);
}

UINoticeView::~UINoticeView() = default;

void UINoticeView::onMsgTextEditTextChanged()
{
    // Each change is mended once, with the edit's signals blocked.
    const QString text = messageEdit->toPlainText();
    // A space directly followed by a line break is removed together with the break, so "ab \ncd"
    // becomes "abcd". Replacing the whole text sends the cursor to the start, hence the move to
    // the end.
    if (text.contains(QLatin1String(" \n"))) {
        const QSignalBlocker blocker(messageEdit);
        messageEdit->setPlainText(QString(text).remove(QLatin1String(" \n")));
        messageEdit->moveCursor(QTextCursor::End);
    }
    // Read again because the step above may have shortened the text; the limit applies to what is
    // left.
    const QString current = messageEdit->toPlainText();
    const QString fitting = LongestPrefixWithin(current, kMessageBytes, LengthUnit::Utf8Bytes);
    // Only the tail is deleted, so the rest of the document is left alone. Seventy characters of
    // three bytes make 210 bytes; the longest prefix that fits has 66, and positions 66 to 70 are
    // removed. String sizes can serve as cursor positions because a line break counts as one in
    // both.
    if (fitting.size() < current.size()) {
        const QSignalBlocker blocker(messageEdit);
        QTextCursor cut(messageEdit->document());
        cut.setPosition(fitting.size());
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        messageEdit->moveCursor(QTextCursor::End);
    }
    // Decided after both corrections: a text of just a space and a line break has become empty by
    // now and leaves the button disabled, while a lone space counts as text.
    sendButton->SetEnabled(!messageEdit->toPlainText().isEmpty());
}

// Matches Return and the keypad's Enter with Ctrl held, whatever other modifiers are down.
// Returning true keeps the key from the edit, which would otherwise handle it as well. The
// inserted break replaces a selection and passes through onMsgTextEditTextChanged like typed text.
// Enter without Ctrl goes on to the edit.
bool UINoticeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == messageEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            messageEdit->textCursor().insertText(QStringLiteral("\n"));
            return true;
        }
    }
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

// Only drags that carry a list of URLs are accepted; Qt sends no drop event for one that was
// refused here.
void UINoticeView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void UINoticeView::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Override cursors stack up, so each one set needs its restore. The return for an empty list
    // comes before this line, and nothing between here and the restore may leave early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QUrl &url : urls) {
        // A URL that is not a local file gives an empty path. Entries that yield no image are
        // skipped, and the others are inserted in the order of the drop.
        const QString path = url.toLocalFile();
        const QImage image = ReadPictureFile(path, PictureSignature::Optional);
        if (!image.isNull())
            messageEdit->InsertImageFile(path, image);
    }
    QApplication::restoreOverrideCursor();
    event->acceptProposedAction();
}
