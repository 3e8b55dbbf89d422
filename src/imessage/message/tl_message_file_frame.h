#pragma once

#include "tl_message_download_progress.h"
#include "tl_message_file_item.h"
#include "tl_message_row_hit.h"

#include <QRect>
#include <QString>
#include <QTextDocument>

class QPainter;

// The bubble of a file: its icon tile and name, and by download state the
// actions "Save" and "Save As" (1, not downloaded), the progress bar with its
// percentage (2) or "Open" and "Open the Folder" (3, downloaded, when the
// tile opens the file too). A painter, laid out whenever a setter runs.
class TLMessageFileFrame
{
public:
    TLMessageFileFrame();

    void SetSide(int side);
    // The file name, shown as plain text without bidirectional controls.
    void SetText(const QString &text);
    void SetDownloadState(int state);
    void SetDownloadProgress(double percentage);

    int DownloadState() const { return state_; }
    int ProgressValue() const { return progress_.Value(); }
    QString StatusText() const { return status_text_; }
    bool SaveRowVisible() const { return save_row_; }
    bool OpenRowVisible() const { return open_row_; }
    bool ProgressVisible() const { return progress_shown_; }
    bool TileClickable() const { return tile_.IsClickable(); }
    QString Text() const { return name_.toPlainText(); }

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft) const;
    RowHit HitTest(const QPoint &local) const;

private:
    void Layout();

    int side_ = 0;
    int state_ = 0;
    TLMessageFileItem tile_{1};
    TLMessageDownloadProgress progress_;
    QTextDocument name_;
    bool progress_shown_ = false;
    bool save_row_ = true;
    bool open_row_ = false;
    bool status_shown_ = false;
    QString status_text_;
    QSize size_;
    QRect tile_rect_;
    QRect name_rect_;
    QRect separator_rect_;
    QRect progress_rect_;
    QRect status_rect_;
    QRect save_rect_;
    QRect save_as_rect_;
    QRect open_rect_;
    QRect open_folder_rect_;
};
