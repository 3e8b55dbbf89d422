#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class BasicButton;
class TLTextHighlyAdaptive;

// The body of the alert pop-ups: an icon and a bold title in one row, the
// alert's message, a detail text whose web links open in the browser, and
// a row for the buttons. The owner sets the icon and the title, lays the
// buttons it wants into the button row and connects them.
class UI_AlertMessageBox : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // How the detail text is read: as plain text (links made only from the
    // web addresses found in it), or as HTML the client itself built from
    // escaped parts.
    enum class DetailFormat
    {
        PlainText,
        ClientHtml,
    };

    // kind is the owner's alert kind; the box does not use it. With elide a
    // message taller than 75 px is cut and ends with "...".
    UI_AlertMessageBox(const QString &message, const QString &detail, int kind, QWidget *parent, bool elide,
                       DetailFormat format = DetailFormat::PlainText);
    ~UI_AlertMessageBox() override;

    // Says, above the buttons, that the alert's sound cannot be heard; hidden
    // once it can.
    void ShowSoundNotice(const QString &text);
    void HideSoundNotice();

    TLTextHighlyAdaptive *message_view;
    TLTextHighlyAdaptive *detail_view;
    BasicDpiAwareWidget<QLabel> *icon_label;
    BasicDpiAwareWidget<QLabel> *title_label;
    BasicDpiAwareWidget<QLabel> *sound_notice_label;
    BasicDpiAwareWidget<QWidget> *button_row;
    // Made without parent; the owner lays them into the button row. The box
    // deletes those that were never laid out.
    QPointer<BasicButton> cancel_button;
    QPointer<BasicButton> check_button;
    QPointer<BasicButton> checklist_button;
};
