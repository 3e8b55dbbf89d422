#pragma once

#include "tl_message_file_item.h"
#include "tl_message_row_hit.h"

#include <QRect>
#include <QTextDocument>

class QPainter;

// The bubble of an e-mail (tile kind 2) or SMS (3): the kind's tile, which
// asks for the details at once, beside the subject or message text.
class TLMessageEmailSMSFrame
{
public:
    explicit TLMessageEmailSMSFrame(int tileKind);

    void SetSide(int side);
    // Shown as it is, never read as markup.
    void SetText(const QString &text);
    QString Text() const { return text_.toPlainText(); }

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft) const;
    RowHit HitTest(const QPoint &local) const;

private:
    void Layout();

    int side_ = 0;
    TLMessageFileItem tile_;
    QTextDocument text_;
    QSize size_;
    QRect tile_rect_;
    QRect text_rect_;
};
