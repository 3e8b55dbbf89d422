/*
 * Shows one of six messages with an icon on a coloured strip. SetE911State looks up text and icon
 * in a fixed table, stores the state and asks for a repaint; paintEvent then picks the background
 * from the stored state. The table order and the two range checks therefore have to agree.
 */
#include "tl_e911_ui.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// What one state looks like. The text is the untranslated source string: the table is built at
// program start, so translation has to wait until SetE911State calls tr.
struct StripState
{
    const char *text;
    const char *icon;
};

// Indexed by state - 1, so the order is fixed: odd states are real alerts and the even state after
// each is its drill counterpart. 1 and 2 are sent, 3 and 4 are not sent, 5 and 6 are not sent for
// some groups. State 5 reads entry 4. The context given to QT_TRANSLATE_NOOP has to equal the
// class name, or tr will not find the translation.
const StripState kStates[] = {
    {QT_TRANSLATE_NOOP("TLE911UI", "The alert and location details will be automatically sent to E911 dispatchers."),
     ":/message/e911_red.png"},
    {QT_TRANSLATE_NOOP("TLE911UI", "The drill alert will be sent to the E911 test service."), ":/message/e911_blue.png"},
    {QT_TRANSLATE_NOOP("TLE911UI", "The alert cannot be sent to E911 dispatchers due to an incomplete E911 "
                                   "configuration, please call 911."),
     ":/message/e911_yellow.png"},
    {QT_TRANSLATE_NOOP("TLE911UI", "The drill alert cannot be sent to the E911 test service due to an incomplete "
                                   "E911 configuration."),
     ":/message/e911_yellow.png"},
    {QT_TRANSLATE_NOOP("TLE911UI", "The alert cannot be sent to E911 dispatchers for some of the selected groups due "
                                   "to an incomplete E911 configuration, please call 911."),
     ":/message/e911_yellow.png"},
    {QT_TRANSLATE_NOOP("TLE911UI", "The drill alert cannot be sent to the E911 test service for some of the selected "
                                   "groups due to an incomplete E911 configuration."),
     ":/message/e911_yellow.png"},
};

} // namespace

TLE911UI::TLE911UI(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_icon(new BasicDpiAwareWidget<QPushButton>(this))
    , m_text(new BasicDpiAwareWidget<QLabel>(this))
{
    // Only a minimum, so the strip can grow when the message wraps onto more lines.
    setMinimumHeight(ScaleTruncated(40, dpi_scale_));
    m_icon->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    m_icon->SetScaledFixedSize(28, 34);
    m_icon->SetScaledIconSize(QSize(26, 32));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    QFont font = this->font();
    font.setPixelSize(12);
    m_text->SetScaledFont(font);
    m_text->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(84,84,84)"));
    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(ScaleTruncated(5, dpi_scale_));
    layout->SetScaledContentsMargins(10, 5, 10, 5);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    layout->addWidget(m_text, 1, Qt::AlignVCenter);
}

TLE911UI::~TLE911UI() = default;

void TLE911UI::SetE911State(int state)
{
    // Keeps the index inside kStates. With another value, such as 0, the old text and icon stay,
    // but m_state still changes and so does the painting.
    if (state >= 1 && state <= 6) {
        const StripState &look = kStates[state - 1];
        m_text->setText(tr(look.text));
        const QSize size = ScaleSize(QSize(26, 32), dpi_scale_);
        m_icon->setIcon(QIcon(QPixmap(QString::fromLatin1(look.icon)).scaled(size, Qt::IgnoreAspectRatio,
                                                                             Qt::SmoothTransformation)));
    }
    m_state = state;
    update();
}

void TLE911UI::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_state >= 1 && m_state <= 6) {
        // Only state 1, a real alert that reaches the dispatchers, gets the strong colour; 2 to 6
        // share a light grey. Pen and brush use the same colour, so no border shows.
        const QColor background = m_state == 1 ? QColor(QStringLiteral("#FFDEC0")) : QColor(248, 248, 248);
        painter.setPen(QPen(background, 1));
        painter.setBrush(background);
    }
    painter.drawRect(rect());
}
