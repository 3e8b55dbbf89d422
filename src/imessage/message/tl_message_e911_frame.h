#pragma once

#include "decoders/tl_external_message_events.h"
#include "tl_message_row_hit.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QUrl>

class QPainter;

// The bubble of an external message: a speech bubble in the message's own
// background colour with its icon and its subject in its own text colour. A
// message with a link opens it when clicked (see LinkUrl).
class TLMessageE911Frame
{
public:
    TLMessageE911Frame();

    // 200 centred, 201 own (right), 202 received (left).
    void SetKind(int kind);
    void SetExternalMessageInfo(const MessageE911Info &info);
    // A downloaded icon replaces the shown one; an empty path changes nothing.
    void SetIconFile(const QString &path);

    bool IsClickable() const { return clickable_; }
    QString ShownText() const { return shown_text_; }
    QColor BackgroundColour() const;
    QColor TextColour() const;
    bool HasIcon() const { return !icon_.isNull(); }

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft) const;
    RowHit HitTest(const QPoint &local) const;

    // The address a click opens: the message's link, and with an
    // authenticated link (links_auth_type not 0) only an https one with a
    // host, which then gets user_id, group_id, token and notice_id appended
    // to its query in that order. Empty when the link may not be opened.
    static QUrl LinkUrl(const MessageE911Info &info, qint64 userId, const QString &token);
    // Opens LinkUrl with the signed-in user's id and session token through
    // the checked opener; true when it was handed to the desktop.
    static bool OpenLink(const MessageE911Info &info);

private:
    void Layout();

    int kind_ = 0;
    MessageE911Info info_;
    bool clickable_ = false;
    QPixmap icon_;
    QString shown_text_;
    QSize size_;
    QRect icon_rect_;
    QRect text_rect_;
};
