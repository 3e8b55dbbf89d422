/*
 * Pairs a flat icon button with a text label in one row without gaps, and emits SigClicked for a
 * mouse press that reaches the row itself. The icon stays empty until SetStatusIcon gets a known
 * status, and the text until SetText is called.
 */
#include "tl_sub_task_staus_code_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TLSubTaskStausCodeItem::TLSubTaskStausCodeItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_dot(new QPushButton(this))
    , m_text(new QLabel(this))
{
    const double s = GetDpiScale();
    m_dot->setFlat(true);
    m_dot->setStyleSheet(QStringLiteral("border: none;"));
    m_dot->setFixedSize(qRound(28 * s), qRound(30 * s));
    m_dot->setCursor(Qt::PointingHandCursor);
    m_dot->setFocusPolicy(Qt::NoFocus);
    // Markup in a status name is shown as typed, not rendered.
    m_text->setTextFormat(Qt::PlainText);
    QFont font = m_text->font();
    font.setPixelSize(qRound(14 * s));
    m_text->setFont(font);
    m_text->setFixedHeight(qRound(30 * s));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->setStyleSheet(QStringLiteral("padding-left:%1px;color: rgb(84, 84, 84);").arg(qRound(5 * s)));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dot);
    layout->addWidget(m_text);
}

TLSubTaskStausCodeItem::~TLSubTaskStausCodeItem() = default;

void TLSubTaskStausCodeItem::SetStatusIcon(int status)
{
    static const char *const kIcons[] = {":/message/icon_ststus_Red.png", ":/message/icon_status_Blue.png",
                                         ":/message/icon_status_Green.png"};
    // Guards the index into kIcons: 0, 1 and 2 pick red, blue and green, and another value keeps
    // the icon already shown.
    if (status < 0 || status > 2)
        return;
    const QSize side(qRound(14 * GetDpiScale()), qRound(14 * GetDpiScale()));
    m_dot->setIconSize(side);
    m_dot->setIcon(QIcon(QPixmap(QLatin1String(kIcons[status])).scaled(side)));
}

void TLSubTaskStausCodeItem::SetText(const QString &text)
{
    m_text->setText(text);
}

void TLSubTaskStausCodeItem::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    emit SigClicked();
}
