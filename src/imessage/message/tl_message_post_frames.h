#pragma once

class QWidget;
class TLMessageChatInfoItem;

// The frame widget of a news or calendar row, filled from the row's record
// and wired to the row; null for other rows. The first frame of a row whose
// pictures are not all on disk asks for them; later ones do not.
QWidget *CreatePostFrame(TLMessageChatInfoItem *row, QWidget *parent);
