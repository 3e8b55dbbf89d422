#pragma once

#include "tl_basic_widget.h"

#include <QLabel>

// The "Alert Receivers" window of a group, as far as the ongoing alerts
// need it: the two receiver counts of the group. Deleted once closed.
class TLMessageAlertRecever : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageAlertRecever(QWidget *parent);
    ~TLMessageAlertRecever() override;

    // Starts again for the group: "Fixed Receivers (0)" and "Geo-Fencing Receivers (0)".
    void LoadAlertRecever(qint64 group_id);
    qint64 GroupId() const { return group_id_; }
    QLabel *FixedTitle() const { return fixed_title_; }
    QLabel *GeoFencingTitle() const { return geofencing_title_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    qint64 group_id_ = 0;
    QLabel *fixed_title_;
    QLabel *geofencing_title_;
};
