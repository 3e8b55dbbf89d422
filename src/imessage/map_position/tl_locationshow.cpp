#include "tl_locationshow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
TLLocationShow *g_location_show = nullptr;
} // namespace

TLLocationShow *TLLocationShow::GetInstance(QWidget *parent)
{
    if (!g_location_show)
        g_location_show = new TLLocationShow(parent);
    return g_location_show;
}

TLLocationShow::TLLocationShow(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent), text_(new QLabel(this))
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    SetScaledFixedSize(800, 600);
    setWindowTitle(tr("Location"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
}

TLLocationShow::~TLLocationShow()
{
    if (g_location_show == this)
        g_location_show = nullptr;
}

void TLLocationShow::SetLocationInfo(LocationShowInfo info)
{
    info_ = std::move(info);
    RefreshLocation();
}

void TLLocationShow::RefreshLocation()
{
    QStringList lines;
    if (info_.kind == 1) {
        setWindowTitle(tr("Alert Location"));
        for (const LocationShowBuilding &building : info_.buildings)
            lines << building.building_name + QStringLiteral(" - ") + building.detail_address;
    } else {
        setWindowTitle(tr("Location"));
        lines << info_.address;
    }
    text_->setText(lines.join(QLatin1Char('\n')));
}

void TLLocationShow::closeEvent(QCloseEvent *event)
{
    event->accept();
}
