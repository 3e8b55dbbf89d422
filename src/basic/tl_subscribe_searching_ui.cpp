/*
 * Builds a search field whose text changes are collected by a timer before they are reported. Each
 * change restyles the edit, shows the clear button and restarts the timer; when the timer fires,
 * the trimmed text goes out as a signal. The clear button only empties the edit, so clearing runs
 * through the same path as typing. The edit and both buttons share one overlay layout, with the
 * icons placed over the edit.
 */
#include "tl_subscribe_searching_ui.h"

#include "tl_basic_overlay_layout.h"

#include <QApplication>
#include <QTimer>

namespace {

// Grey pill while empty, white with a grey border while there is text.
QString EditStyle(bool empty)
{
    const QString style = empty ? QStringLiteral("color: rgb(88, 88, 88);background-color: rgb(245, 245, 245);"
                                                 "border-radius: %1px;")
                                : QStringLiteral("color: black;background-color: white;border: 1px solid inset;"
                                                 "border-color: rgb(219, 219, 219);border-radius: %1px;");
    // Half of the 30 px height rounds the ends fully: 15 px at scale 1, and 18 px at 1.25, cut
    // from 18.75.
    return style.arg(static_cast<int>(GetDpiScaleFactor() * 30 * 0.5));
}

BasicDpiAwareWidget<QPushButton> *MakeIconButton(const QString &objectName, int side)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>();
    // Clicking a button leaves the keyboard focus in the edit, so the user can go on typing.
    button->setFocusPolicy(Qt::NoFocus);
    button->setContentsMargins(0, 0, 0, 0);
    button->setObjectName(objectName);
    button->SetScaledFixedSize(side, side);
    button->setFlat(true);
    return button;
}

} // namespace

TLSubscribeSearchingUI::TLSubscribeSearchingUI(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , edit_(new BasicDpiAwareWidget<QLineEdit>())
    , typing_timer_(new QTimer(this))
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    setFixedHeight(ScaleTruncated(30, dpi_scale_));
    // Cascades to the children, which is why the edit gets a style sheet of its own below.
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));

    // Room on the left for the magnifier laid over the edit.
    edit_->setTextMargins(ScaleTruncated(30, dpi_scale_), 0, ScaleTruncated(10, dpi_scale_), 0);
    edit_->setContentsMargins(0, 0, 0, 0);
    edit_->setPlaceholderText(tr("Search"));
    edit_->SetScaledFont(font);
    edit_->setFixedHeight(ScaleTruncated(30, edit_->GetDpiScale()));
    edit_->setStyleSheet(EditStyle(true));

    // Their pictures come from the application style sheet, by object name.
    auto *searchIcon = MakeIconButton(QStringLiteral("search_bar_icon"), 19);
    clear_ = MakeIconButton(QStringLiteral("search_bar_clear_icon"), 18);
    clear_->hide();

    auto *layout = new BasicOverlayLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(searchIcon);
    layout->addWidget(clear_);
    layout->setAlignment(searchIcon, Qt::AlignLeft);
    layout->SetWidgetOffset(searchIcon, 10);
    layout->setAlignment(clear_, Qt::AlignRight);
    layout->SetWidgetOffset(clear_, -5);

    connect(edit_, &QLineEdit::textChanged, this, &TLSubscribeSearchingUI::onWaitForUserKeepTyping);
    connect(clear_, &QPushButton::clicked, this, &TLSubscribeSearchingUI::onSearchingEditClear);

    // The timer repeats by default, so onSearchingTimer() stops it to report a pause just once.
    typing_timer_->setInterval(250);
    connect(typing_timer_, &QTimer::timeout, this, &TLSubscribeSearchingUI::onSearchingTimer);
}

TLSubscribeSearchingUI::~TLSubscribeSearchingUI() = default;

void TLSubscribeSearchingUI::SetPlaceholderText(const QString &text)
{
    edit_->setPlaceholderText(text);
}

QString TLSubscribeSearchingUI::GetSearchText() const
{
    return edit_->text().trimmed();
}

void TLSubscribeSearchingUI::onWaitForUserKeepTyping(QString text)
{
    edit_->setStyleSheet(EditStyle(text.isEmpty()));
    clear_->show();
    // Changes at 0, 100 and 200 ms lead to one report at about 450 ms.
    typing_timer_->stop();
    typing_timer_->start();
}

void TLSubscribeSearchingUI::onSearchingTimer()
{
    typing_timer_->stop();
    const QString info = GetSearchText();
    if (info.isEmpty())
        clear_->hide();
    emit SigSearchingInfo(info);
}

void TLSubscribeSearchingUI::onSearchingEditClear()
{
    // textChanged follows, unless the edit was already empty, and the empty text is emitted after
    // the usual delay.
    edit_->clear();
}
