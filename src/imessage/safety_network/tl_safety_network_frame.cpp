/*
 * Builds a page of two titled panes side by side, the channel list taking the flexible width and
 * the request list a fixed column, and reloads both on demand. The two lists are created first as
 * children of the frame, then handed to newPane, which puts a header and a thin line above each.
 * The constructor calls neither loader, so filling the lists is left to ReloadLists.
 */
#include "tl_safety_network_frame.h"

#include "tl_safety_network.h"
#include "tl_subscription_request.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char kSeparatorStyle[] = "background: rgb(240, 240, 240);";

// The returned layout has no parent yet: the caller must pass it to addLayout or setLayout, which
// takes ownership.
QVBoxLayout *newPane(QWidget *parent, const QString &title, const QString &titleStyle, QWidget *list, double s)
{
    auto *pane = new QVBoxLayout();
    pane->setSpacing(0);
    pane->setContentsMargins(0, 0, 0, 0);
    auto *header = new QLabel(title, parent);
    header->setFixedHeight(ScaleTruncated(30, s));
    QFont headerFont(parent->font());
    headerFont.setPixelSize(ScaleTruncated(14, s));
    header->setFont(headerFont);
    header->setStyleSheet(titleStyle);
    pane->addWidget(header);
    auto *separator = new QWidget(parent);
    separator->setFixedHeight(ScaleTruncated(2, s));
    separator->setStyleSheet(QLatin1String(kSeparatorStyle));
    pane->addWidget(separator);
    pane->addWidget(list);
    return pane;
}

} // namespace

TLSafetyNetworkFrame::TLSafetyNetworkFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , channels_(new TLSafetyNetwork(this))
    , requests_(new TLSubscriptionRequest(this))
{
    const double s = dpi_scale_;
    auto *panes = new QHBoxLayout();
    panes->setSpacing(0);
    panes->addLayout(newPane(this, tr("Safety Network"),
                             QStringLiteral("border-color: rgb(50, 56, 62);padding-left:10px;"), channels_, s));
    auto *separator = new QWidget(this);
    separator->setFixedWidth(ScaleTruncated(2, s));
    separator->setStyleSheet(QLatin1String(kSeparatorStyle));
    panes->addWidget(separator);
    auto *right = new QWidget(this);
    right->setFixedWidth(ScaleTruncated(320, s));
    // Installing the layout also moves requests_ from the frame to this fixed-width container, so
    // it is destroyed with the container.
    right->setLayout(newPane(right, tr("Subscription Request"),
                             QStringLiteral("padding-left:10px;border-color: rgb(50, 56, 62);"), requests_, s));
    panes->addWidget(right);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(panes);
}

TLSafetyNetworkFrame::~TLSafetyNetworkFrame() = default;

void TLSafetyNetworkFrame::ReloadLists()
{
    requests_->LoadRequests();
    channels_->LoadChannels();
}
