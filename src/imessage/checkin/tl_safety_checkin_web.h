#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QUrl>
#include <QWidget>

class TLLabel;

// The bar that leads to the organisation's safety check-in dashboard.
class TLSafetyCheckinWeb : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSafetyCheckinWeb(QWidget *parent = nullptr);
    ~TLSafetyCheckinWeb() override;

    TLLabel *Icon() const { return icon_; }

signals:
    void SigSafetyCheckinClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TLLabel *icon_;
};

// The dashboard's address: the base with user_id, group_id and token added
// to its query, each value percent-encoded. Empty unless the base is an
// https address with a host.
QUrl SafetyDashboardUrl(const QString &base, qint64 user_id, qint64 group_id, const QString &token);
