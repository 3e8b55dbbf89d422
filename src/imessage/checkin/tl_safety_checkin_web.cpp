#include "tl_safety_checkin_web.h"

#include "tl_dpi_scale.h"
#include "tl_label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QUrlQuery>

TLSafetyCheckinWeb::TLSafetyCheckinWeb(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , icon_(new TLLabel(this))
{
    const double s = dpi_scale_;
    setFixedHeight(ScaleRounded(30, s));
    setCursor(Qt::PointingHandCursor);
    auto *text = new QLabel(tr("Safety Check In Dashboard>>"), this);
    text->setTextFormat(Qt::PlainText);
    QFont textFont = text->font();
    textFont.setPixelSize(ScaleTruncated(12, s));
    text->setFont(textFont);
    text->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: #0599e9"));
    icon_->SetScaledFixedSize(22, 22);
    icon_->SetImageFile(QStringLiteral(":/message/safety_web_icon.png"));
    icon_->setStyleSheet(QStringLiteral("border: none;background-color:transparent;"));
    // The icon keeps its left clicks; other presses reach the bar.
    connect(icon_, &TLLabel::clicked, this, &TLSafetyCheckinWeb::SigSafetyCheckinClicked);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(ScaleRounded(8, s));
    row->addWidget(text);
    row->addWidget(icon_);
    row->addSpacing(ScaleRounded(10, s));
    row->addStretch();
}

TLSafetyCheckinWeb::~TLSafetyCheckinWeb() = default;

void TLSafetyCheckinWeb::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit SigSafetyCheckinClicked();
}

void TLSafetyCheckinWeb::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill(QStringLiteral("#d9f4fe"));
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
}

QUrl SafetyDashboardUrl(const QString &base, qint64 user_id, qint64 group_id, const QString &token)
{
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    QUrlQuery query(url);
    const auto add = [&query](const QString &key, const QString &value) {
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("user_id"), QString::number(user_id));
    add(QStringLiteral("group_id"), QString::number(group_id));
    add(QStringLiteral("token"), token);
    url.setQuery(query);
    return QUrl(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
}
