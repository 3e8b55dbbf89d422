/*
 * Builds a confirmation window whose parts depend on the mode, the location flag and the E911
 * state, and shows it at the end of the constructor. Send mode adds the Alert and Drill radios,
 * and a non-zero E911 state adds a strip that follows the chosen radio. OK collects the trimmed
 * texts and the drill choice into one struct, closes the window and then emits the struct; Cancel
 * just closes. Closing by any of these routes schedules the object's deletion.
 */
#include "tl_message_alert_send_box.h"

#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_e911_ui.h"
#include "tl_line_edit.h"
#include "tl_message_box_parts.h"
#include "tl_pain_text_edit.h"
#include "tl_text_highly_adaptive.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kInformationBytes = 200;
constexpr int kLocationBytes = 64;
// Removes line breaks, tabs and pictographs as they are typed.
constexpr int kOneLineFilter = 2;
// Beside the message and what every box has: the information text, the
// choice and location rows, their spacings and the shadow around the window.
constexpr int kBesideMessage = 150 + 30 + 30 + 3 * 10 + 2 * 30;

// Uses a button purely as a picture: it is disabled and takes no focus, so it stays out of the tab
// order. It is returned without a parent and belongs to whichever layout it is added to.
QPushButton *DecorationIcon(const QString &path, double scale)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>();
    button->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    button->SetScaledFixedSize(20, 20);
    button->SetScaledIconSize(QSize(18, 18));
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(QPixmap(path).scaled(ScaleSize(QSize(18, 18), scale), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)));
    button->setEnabled(false);
    return button;
}

} // namespace

// The E911 state and the location flag are taken as given. Create the window with new, because
// closeEvent() deletes it later.
TLMessageAlertSendBox::TLMessageAlertSendBox(const QString &title, const QString &message, QWidget *parent, int mode,
                                             bool location, int e911_state)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_message(new TLTextHighlyAdaptive())
    , m_buttonBar(new BasicDpiAwareWidget<QWidget>())
    , m_textEdit(new TLPainTextEdit())
    , m_locationRow(new BasicDpiAwareWidget<QWidget>())
    , m_locationEdit(new TLLineEdit())
    , m_mode(mode)
    , m_e911State(e911_state)
    , m_cancel(new BasicButton(tr("Cancel"), 2, 4, this))
    , m_ok(new BasicButton(mode == SendMode ? tr("Send") : tr("Release"), 0, 4, this))
{
    // Registering the type lets a signal that carries this struct cross a queued connection, where
    // Qt has to copy the argument by its registered type.
    qRegisterMetaType<AlertSendBoxStruct>("AlertSendBoxStruct");
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedWidth(334);
    SetTitle(title);

    m_message->SetFixedWidthScaled(304, false);
    m_message->SetFontPixelSizeScaled(14);
    // A release names the alert's type, which can be of any length.
    CentreBoxText(m_message);
    ShowBoundedBoxHtml(m_message, message, kBesideMessage);

    QPushButton *textIcon = DecorationIcon(QStringLiteral(":/message/text_alert_btn.png"), scale);
    textIcon->setVisible(mode == SendMode);
    m_textEdit->SetFontPixelSizeScaled(14);
    m_textEdit->SetMaxLength(kInformationBytes);
    m_textEdit->SetFilterEnabled(true);
    m_textEdit->SetFilterMode(kOneLineFilter);
    m_textEdit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    m_textEdit->setPlaceholderText(mode == SendMode ? tr("Enter alert information.")
                                                    : tr("Enter alert release information."));
    m_textEdit->setFixedHeight(150);
    auto *textRow = new QHBoxLayout();
    textRow->setSpacing(ScaleTruncated(8, scale));
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->addWidget(textIcon, 0, Qt::AlignTop);
    textRow->addWidget(m_textEdit);

    m_buttonBar->setFixedHeight(ScaleTruncated(30, scale));
    auto *buttons = new BasicDpiAwareLayout<QHBoxLayout>(m_buttonBar);
    buttons->setSpacing(ScaleTruncated(20, scale));
    buttons->SetScaledContentsMargins(10, 0, 10, 0);
    buttons->setAlignment(Qt::AlignCenter);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    buttons->addStretch();

    // Outside send mode m_alert, m_drill and m_choiceRow stay null, so the code that uses them has
    // to test them or the mode first.
    if (mode == SendMode) {
        m_alert = makeRadio(tr("Alert"));
        m_drill = makeRadio(tr("Drill"));
        // The default is chosen before the toggled signals are connected further down, so it does
        // not run onAlertRadioToggle() or alter the E911 state passed in.
        m_alert->setChecked(true);
        m_choiceRow = new QHBoxLayout();
        m_choiceRow->setContentsMargins(0, 0, 0, 0);
        m_choiceRow->addStretch();
        m_choiceRow->addWidget(m_alert);
        m_choiceRow->addSpacing(ScaleTruncated(80, scale));
        m_choiceRow->addWidget(m_drill);
        m_choiceRow->addStretch();
    }

    m_locationRow->setFixedHeight(ScaleTruncated(30, scale));
    auto *locationLayout = new QHBoxLayout(m_locationRow);
    locationLayout->setContentsMargins(0, 0, 0, 0);
    locationLayout->setSpacing(0);
    locationLayout->addWidget(DecorationIcon(QStringLiteral(":/message/location_alert_btn.png"), scale));
    locationLayout->addSpacing(ScaleTruncated(8, scale));
    locationLayout->addWidget(m_locationEdit);
    m_locationEdit->SetMaxLength(kLocationBytes, false);
    QFont locationFont = m_locationEdit->font();
    locationFont.setPixelSize(14);
    m_locationEdit->SetScaledFont(locationFont);
    m_locationEdit->setFixedHeight(ScaleTruncated(30, scale));
    m_locationEdit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, 219);"
        "border-radius: 6px; border-style: inset;padding-left:5px; padding-right:10px;"));
    m_locationEdit->setPlaceholderText(tr("Location details (e.g. Room 1-101)"));
    // The row is built even when it is not wanted and is merely hidden. onSigOK() can therefore
    // read the location field in every mode and gets an empty text if nothing was entered.
    m_locationRow->setVisible(location);

    auto *body = new QVBoxLayout();
    body->setSpacing(0);
    body->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    body->addWidget(m_message);
    if (m_choiceRow) {
        body->addLayout(m_choiceRow);
        body->addSpacing(ScaleTruncated(10, scale));
    }
    body->addWidget(m_locationRow);
    // The gap is added only together with a visible row, as a spacing in the layout would remain
    // after the row is hidden.
    if (location)
        body->addSpacing(ScaleTruncated(10, scale));
    body->addLayout(textRow);
    body->addSpacing(ScaleTruncated(10, scale));

    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, ScaleTruncated(10, scale));
    // Makes the layout's minimum size the minimum of the content widget, so the widget cannot
    // shrink below what its parts need.
    content->setSizeConstraint(QLayout::SetMinimumSize);
    content->addLayout(body);
    // State 0 means no strip: m_e911 stays null, and both radio slots return early.
    if (e911_state != 0) {
        m_e911 = new TLE911UI();
        m_e911->SetE911State(e911_state);
        content->addWidget(m_e911);
        content->addSpacing(ScaleTruncated(10, scale));
    }
    content->addWidget(m_buttonBar);

    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(m_cancel, &QPushButton::clicked, this, &TLMessageAlertSendBox::onSigCancel);
    connect(m_ok, &QPushButton::clicked, this, &TLMessageAlertSendBox::onSigOK);
    if (m_drill) {
        connect(m_drill, &QRadioButton::toggled, this, &TLMessageAlertSendBox::onDrillRadioToggle);
        connect(m_alert, &QRadioButton::toggled, this, &TLMessageAlertSendBox::onAlertRadioToggle);
    }
    // Showing comes last, once every part and connection exists. The caller can still connect to
    // SigChooseOk after construction, since a click is handled only when the event loop runs.
    showNormal();
    activateWindow();
}

TLMessageAlertSendBox::~TLMessageAlertSendBox() = default;

// The radio is returned without a parent. Its indicator rule is bound to the object name, so the
// name and the style sheet selector have to stay the same.
BasicDpiAwareWidget<QRadioButton> *TLMessageAlertSendBox::makeRadio(const QString &text)
{
    auto *radio = new BasicDpiAwareWidget<QRadioButton>(text);
    QFont font = radio->font();
    font.setPixelSize(14);
    radio->SetScaledFont(font);
    radio->setFixedHeight(ScaleTruncated(20, radio->GetDpiScale()));
    radio->setCursor(Qt::PointingHandCursor);
    radio->setObjectName(QStringLiteral("themed_radio_button"));
    radio->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                             .arg(ScaleTruncated(14, radio->GetDpiScale())));
    return radio;
}

void TLMessageAlertSendBox::onSigOK()
{
    AlertSendBoxStruct answer;
    answer.alert_information = m_textEdit->toPlainText().trimmed();
    answer.location_name = m_locationEdit->text().trimmed();
    // The mode is tested first because m_drill is null in the release modes; for those the answer
    // carries drill as false.
    answer.drill = m_mode == SendMode && m_drill->isChecked();
    // The answer is complete before the window closes. close() leads to deleteLater(), which does
    // not destroy the object at once, so emitting on the next line still works and receivers run
    // with this window already closed.
    close();
    emit SigChooseOk(answer);
}

void TLMessageAlertSendBox::onSigCancel()
{
    close();
}

// Choosing a radio toggles two buttons, the one switched on and the one switched off; the checked
// test lets just the first act. Odd states 1, 3 and 5 are the Alert forms and the next even number
// is the matching Drill form, so 3 becomes 4. A state that is already even is left alone, which
// keeps a repeated call harmless.
void TLMessageAlertSendBox::onDrillRadioToggle(bool checked)
{
    if (m_e911State == 0 || !checked)
        return;
    if (m_e911State == 1 || m_e911State == 3 || m_e911State == 5)
        m_e911State += 1;
    if (m_e911)
        m_e911->SetE911State(m_e911State);
}

// The reverse step: 2, 4 and 6 go down by one, so the 4 reached through Drill returns to 3.
void TLMessageAlertSendBox::onAlertRadioToggle(bool checked)
{
    if (m_e911State == 0 || !checked)
        return;
    if (m_e911State == 2 || m_e911State == 4 || m_e911State == 6)
        m_e911State -= 1;
    if (m_e911)
        m_e911->SetE911State(m_e911State);
}

// Covers every way of closing. The deletion is deferred, which onSigOK() depends on when it emits
// after close().
void TLMessageAlertSendBox::closeEvent(QCloseEvent *event)
{
    event->accept();
    deleteLater();
}
