#pragma once

#include <QRect>
#include <QString>
#include <Qt>

// What a point of a painted conversation row lies over. Each painted part
// answers for its own area; the row decides what a press there does.
enum class RowTarget {
    None,
    Name,             // the sender's name: private chat
    MemberIcon,       // the badge beside the name: private chat
    BubbleBody,       // a media bubble's body: open
    BubblePlaceholder, // a media bubble without its file: download
    BubbleStatus,     // a media bubble's failed mark: re-send
    Anchor,           // a web address in a text
    Text,             // the text of a text bubble (selectable)
    ViewLink,         // a details link, or a centred row's text
    AlertDetails,     // an alert's details link
    ResendButton,     // the failed mark of a packaged bubble or a post
    LocationButton,   // an alert's location button
    FileSave,
    FileSaveAs,
    FileOpen,
    FileOpenFolder,
    FileTile,         // the icon tile of a file: open once downloaded
    DetailsTile,      // the icon tile of an e-mail or SMS: details
    CheckInReport,    // any part of a check-in bubble
    ExternalLink,     // an external message with a link
    Content,          // inside a bubble where nothing else answers
};

struct RowHit
{
    RowTarget target = RowTarget::None;
    QString href;                         // Anchor: the link's target
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool insideContent = false;           // a right press here opens the row's menu
    QRect area;                           // the part that answered, in the answerer's coordinates
};
