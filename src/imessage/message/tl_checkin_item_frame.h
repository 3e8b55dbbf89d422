#pragma once

#include "records/tl_notice_embedded_records.h"
#include "tl_message_row_hit.h"

#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QTextDocument>

class QPainter;

// The bubble of a started check-in: its icon, its subject (cut with "..."
// past a height), the two options of lowest order and the link "Click here
// to report". A press anywhere on it asks to report.
class TLCheckinItemFrame
{
public:
    TLCheckinItemFrame();

    // 1 received, 2 own; other sides show no icon and no outline.
    void SetSide(int side);
    void SetCheckInInfo(const CheckInStartInfoJsonStruct &info);
    void AddOption(const QString &text);

    QString SubjectText() const { return subject_.toPlainText(); }
    QStringList Options() const { return options_; }
    bool HasIcon() const { return !icon_.isNull(); }

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft) const;
    RowHit HitTest(const QPoint &local) const;

private:
    void Layout();

    int side_ = 0;
    QPixmap icon_;
    QTextDocument subject_;
    QStringList options_; // as shown, elided
    QPixmap radio_;
    QSize size_;
    QRect icon_rect_;
    QRect subject_rect_;
    QList<QRect> option_rects_;
    QRect separator_rect_;
    QRect link_rect_;
};
