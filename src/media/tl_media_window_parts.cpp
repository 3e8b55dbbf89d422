#include "tl_media_window_parts.h"

#include "tl_basic_dialog.h"

#include <QTimer>

void PrepareMediaWindow(BasicDialog *window, const QString &title)
{
    window->SetTitle(title);
    window->HideMaxButton();
    window->SetTitleIconVisible(false);
    window->SetFrameContentsMargins(0, 0, 0, 0);
    window->SetScaledSpacing(0);
    window->setWindowFlags(window->windowFlags() | Qt::Window);
}

BasicDpiAwareWidget<QWidget> *NativeVideoArea(QWidget *parent)
{
    auto *area = new BasicDpiAwareWidget<QWidget>(parent);
    area->SetScaledFixedSize(640, 480);
    area->setStyleSheet(QStringLiteral("background: black"));
    area->setAttribute(Qt::WA_NativeWindow);
    return area;
}

BasicDpiAwareWidget<QWidget> *MediaControlBar(QWidget *parent)
{
    auto *bar = new BasicDpiAwareWidget<QWidget>(parent);
    bar->setFixedHeight(ScaleTruncated(40, bar->GetDpiScale()));
    bar->setStyleSheet(QStringLiteral("background:black"));
    return bar;
}

BasicDpiAwareWidget<QPushButton> *MediaButton(QWidget *parent, const char *objectName, const QString &text)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(text, parent);
    if (objectName)
        button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

BasicDpiAwareWidget<QLabel> *MediaTimeLabel(QWidget *parent, const QString &text, const QString &style)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    QFont font = label->font();
    font.setPixelSize(12);
    label->SetScaledFont(font);
    label->setStyleSheet(style);
    return label;
}

void DropStartTimer(QTimer **timer)
{
    if (!*timer)
        return;
    (*timer)->stop();
    (*timer)->deleteLater();
    *timer = nullptr;
}
