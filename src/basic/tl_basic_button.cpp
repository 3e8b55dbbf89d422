#include "tl_basic_button.h"

#include <iterator>

namespace {

enum StyleKind { Blue = 0, Green = 1, Grey = 2, Red = 3, Unstyled = 4, White = 5 };

struct SizeKind
{
    int width;
    int height;
    int fontPixelSize;
};

const SizeKind kSizeKinds[] = {
    {50, 25, 12}, {70, 25, 14}, {80, 25, 14}, {120, 25, 14}, {90, 30, 14},
    {100, 30, 14}, {90, 32, 14}, {130, 32, 14}, {150, 30, 14}, {280, 36, 16},
};

struct FilledColours
{
    const char *text;
    const char *background;
    const char *hover;
    const char *pressed;
};

// Style kinds 0 to 3 differ only in their colours.
const FilledColours kFilledKinds[] = {
    {"rgb(255, 255, 255)", "rgb(5, 153, 233)", "rgb(6, 168, 255)", "rgb(4, 122, 186)"},
    {"rgb(255, 255, 255)", "rgb(148, 218, 116)", "rgb(162, 238, 127)", "rgb(118, 174, 93)"},
    {"rgb(88, 88, 88)", "rgb(216, 216, 216)", "rgb(224, 224, 224)", "rgb(184, 184, 184)"},
    {"rgb(255, 255, 255)", "rgb(215, 34, 34)", "rgb(250, 40, 40)", "rgb(171, 27, 27)"},
};

QString StyleSheetFor(bool enabled, int styleKind, int radius)
{
    const QString pixels = QString::number(radius);
    if (!enabled)
        return QStringLiteral("QPushButton { width: auto; height: auto; color: rgb(128, 128, 128); "
                              "background-color: rgb(236, 236, 236); border-radius: %1px; text-align: center;}")
            .arg(pixels);
    if (styleKind >= Blue && styleKind <= Red) {
        const FilledColours &colours = kFilledKinds[styleKind];
        return QStringLiteral("QPushButton { width: auto; height: auto; color: %1; background-color: %2; "
                              "border-radius: %5px; text-align: center;}"
                              "QPushButton:hover { background-color: %3; }"
                              "QPushButton:pressed { background-color: %4; border: 2px solid; "
                              "border-color: rgba(0, 0, 0, 0); }"
                              "QPushButton:focus { border: 2px solid rgb(51, 51, 51); }")
            .arg(QLatin1String(colours.text), QLatin1String(colours.background), QLatin1String(colours.hover),
                 QLatin1String(colours.pressed), pixels);
    }
    if (styleKind == White)
        return QStringLiteral("QPushButton { width: auto; height: auto; color: #7b7b7b; background-color: #ffffff; "
                              "border-radius: %1px; border: 2px solid; border-color: #e0e3e5; text-align: center;}"
                              "QPushButton:hover { background-color: rgb(244, 244, 244); }"
                              "QPushButton:focus { border-color: rgb(51, 51, 51); }")
            .arg(pixels);
    return QString();
}

} // namespace

BasicButton::BasicButton(const QString &text, int styleKind, int sizeKind, QWidget *parent)
    : BasicDpiAwareWidget<QPushButton>(text, parent)
    , style_kind_(styleKind)
    , size_kind_(sizeKind)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    UpdateStyleSheet();
}

BasicButton::BasicButton(int styleKind, int sizeKind, QWidget *parent)
    : BasicButton(QString(), styleKind, sizeKind, parent)
{
}

BasicButton::~BasicButton() = default;

void BasicButton::SetButtonType(int styleKind)
{
    style_kind_ = styleKind;
    UpdateStyleSheet();
}

void BasicButton::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    UpdateStyleSheet();
}

void BasicButton::SetDisabled(bool disabled)
{
    setEnabled(!disabled);
    UpdateStyleSheet();
}

void BasicButton::SetScaledFixedSize(int w, int h)
{
    BasicDpiAwareWidget<QPushButton>::SetScaledFixedSize(w, h);
    UpdateStyleSheet();
}

void BasicButton::SetScaledFixedWidth(int w)
{
    setFixedWidth(ScaleTruncated(w, dpi_scale_));
    UpdateStyleSheet();
}

void BasicButton::SetScaledFixedHeight(int h)
{
    setFixedHeight(ScaleTruncated(h, dpi_scale_));
    UpdateStyleSheet();
}

void BasicButton::SetScaledFont(const QFont &font)
{
    BasicDpiAwareWidget<QPushButton>::SetScaledFont(font);
    UpdateStyleSheet();
}

void BasicButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click does not press the button.
    emit SigMouseDoubleClick();
}

void BasicButton::ApplySizeKind()
{
    if (size_kind_ < 0 || size_kind_ >= static_cast<int>(std::size(kSizeKinds)))
        return;
    const SizeKind &kind = kSizeKinds[size_kind_];
    BasicDpiAwareWidget<QPushButton>::SetScaledFixedSize(kind.width, kind.height);
    QFont kindFont = font();
    kindFont.setPixelSize(kind.fontPixelSize);
    BasicDpiAwareWidget<QPushButton>::SetScaledFont(kindFont);
}

void BasicButton::UpdateStyleSheet()
{
    ApplySizeKind();
    if (style_kind_ == Unstyled)
        return;
    const int radius = static_cast<int>(qMin(width(), height()) * radius_ratio_);
    setStyleSheet(StyleSheetFor(isEnabled(), style_kind_, radius));
}
