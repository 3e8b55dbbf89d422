#include "tl_channel_frame.h"

#include <QVBoxLayout>

TLChannelFrame::TLChannelFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_name(new QLabel(this))
{
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
}

TLChannelFrame::~TLChannelFrame() = default;

// The feed comes with the safety channels; until then the frame names its channel.
void TLChannelFrame::SetChannel(qint64, const QString &channel_name)
{
    m_name->setText(channel_name);
}
