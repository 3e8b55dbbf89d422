#include "ui_main_tab_item.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace {

const QString kSelectedStyle = QStringLiteral("color:rgb(5, 153, 233);");
const QString kNormalStyle = QStringLiteral("color:rgb(128, 128, 128);");

} // namespace

UI_MainTabItem::UI_MainTabItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_text(new BasicDpiAwareWidget<QLabel>(this))
    , m_indicator(new BasicDpiAwareWidget<QLabel>(this))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    QFont font = m_text->font();
    font.setPixelSize(14);
    m_text->SetScaledFont(font);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(kNormalStyle);
    m_indicator->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_indicator);
    layout->addSpacing(ScaleTruncated(3, dpi_scale_));
    layout->addWidget(m_text);
    layout->setAlignment(Qt::AlignCenter);
}

UI_MainTabItem::~UI_MainTabItem() = default;

void UI_MainTabItem::SetText(const QString &text)
{
    m_text->setText(text);
}

void UI_MainTabItem::SetSelected(bool selected)
{
    m_selected = selected;
    m_text->setStyleSheet(selected ? kSelectedStyle : kNormalStyle);
}

void UI_MainTabItem::SetIcon(const QString &path, int w, int h)
{
    const QSize size(ScaleRounded(w, dpi_scale_), ScaleRounded(h, dpi_scale_));
    m_indicator->setPixmap(QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_indicator->setFixedSize(size);
}

void UI_MainTabItem::ShowRedDot()
{
    m_indicator->show();
}

void UI_MainTabItem::HideRedDot()
{
    m_indicator->hide();
}

void UI_MainTabItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        return;
    }
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}
