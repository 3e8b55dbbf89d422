#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace tolvaren::basic::bubble {

// Selects the painter a speech bubble draws.
enum BubbleKind : int {
    Text = 0,
    Audio = 1,
    Image = 2,
    Video = 3,
    Iconic = 4,
    Location = 5,
    Attachment = 6,
};

// Bits of a bubble's state.
enum BubbleStateFlag : int {
    Placeholder = 1,
    NewMessage = 2, // value 4 is cleared together with it and read by nobody
    Sending = 8,
    Playing = 16,
    Failed = 32,
};

enum BubbleColorScheme : int {
    Red = 0,
    Green = 1,
    LightBlue = 2,
    LightGrey = 3,
    Grey = 4,
};

enum BubbleDirection : int {
    Received = 0,
    Sent = 1,
};

// Asks the widget that owns a painter to repaint.
using RepaintCallback = std::function<void()>;

// The rectangles of a drawn bubble that answer mouse presses.
class ClickableBubbleArea
{
public:
    virtual ~ClickableBubbleArea() = default;

    QRectF bodyArea;
    QRectF contextArea;
    QRectF statusArea;
};

// State, colours and side shared by every painter.
class AbstractBubble : public ClickableBubbleArea
{
public:
    ~AbstractBubble() override = default;

    void SetState(int flags);
    void ClearState(int flags);
    bool HasState(int flags) const;
    void SetProgress(double percent);
    void SetDirection(int direction);
    void SetColorScheme(int scheme);
    void SetOuterMarginEnabled(bool enabled);
    void SetExtraWidthEnabled(bool enabled);
    void SetInnerMarginEnabled(bool enabled);
    void SuppressNewMarker(bool suppressed);

    int State() const { return state; }
    double Progress() const { return progress; }
    int Direction() const { return direction; }
    int ColorScheme() const { return colorScheme; }

protected:
    virtual void OnStateChanged() = 0;
    virtual void OnDirectionChanged() {}

    // Places the status pixmap beside the body rectangle: the failed icon
    // (which becomes statusArea), else the turning spinner, else the unread
    // marker when withNewMarker.
    void DrawStatusIcon(QPainter &painter, const QRectF &body, const QPixmap &pixmap, double &spinnerAngle,
                        bool withNewMarker);
    // The rounded body united with its tail triangle on the current side.
    QPainterPath BodyPath(const QRectF &body, qreal radius, qreal tail) const;

    bool outerMarginEnabled = true;
    bool extraWidthEnabled = true;
    bool innerMarginEnabled = true;
    double progress = 0;
    int colorScheme = LightBlue;
    int direction = Sent;
    int state = 0;
    bool newMarkerSuppressed = false;
};

QColor BubbleSchemeColor(int scheme);
// White on the red and green schemes, black on every other.
QColor BubbleTextColor(int scheme);
void DrawProgressRing(QPainter &painter, const QRectF &rect, double percent);

// How a painter scales its 18 px status pictures.
enum class StatusPictureFit { Cover, Fit, Width };
// The status picture of a state: the spinner while sending, else the failed
// icon, else (withNewMarker) the unread marker; null otherwise.
QPixmap LoadStatusPixmap(int state, StatusPictureFit fit, bool withNewMarker);

// A picture file scaled smoothly; a null pixmap when it does not load. Made
// once per file and size, then shared (tl_shared_pictures.h).
QPixmap ScaledPicture(const QString &path, const QSize &size, Qt::AspectRatioMode mode);
QPixmap ScaledPictureToWidth(const QString &path, int width);
// A picture scaled to cover size and cut to it around its centre.
QPixmap CoverAndCrop(const QPixmap &picture, const QSize &size);
// The same of a file read in the given format (null: by its name), shared.
QPixmap CoverAndCropFile(const QString &path, const QSize &size, const char *format = nullptr);

inline int Trunc(double value)
{
    return static_cast<int>(value);
}

} // namespace tolvaren::basic::bubble
