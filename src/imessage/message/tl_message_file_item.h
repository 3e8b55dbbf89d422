#pragma once

#include <QPixmap>
#include <QString>

class QPainter;
class QPoint;

// The 70 x 70 icon tile of a file (kind 1), e-mail (2) or SMS (3) bubble: a
// rounded grey outline, the kind's icon and its caption. Only a clickable
// tile opens what it stands for.
class TLMessageFileItem
{
public:
    explicit TLMessageFileItem(int kind);

    void SetClickable(bool clickable);
    bool IsClickable() const { return clickable_; }
    int Side() const;
    void Paint(QPainter &painter, const QPoint &topLeft) const;

private:
    QPixmap icon_;
    QString caption_;
    bool clickable_ = false;
};
