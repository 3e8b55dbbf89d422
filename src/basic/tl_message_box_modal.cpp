/*
 * Builds a window-modal question box and reports the answer through signals instead of a return
 * value. The caller picks a row of the button table by index, and the OK and Cancel flags decide
 * which buttons of that row appear. Whatever its caption, each button counts as either the OK or
 * the Cancel side, and so leads to one of two slots. Both slots close the box, emit the answer and
 * schedule the deletion, so the box serves for one question only.
 */
#include "tl_message_box_modal.h"

#include "tl_basic_button.h"
#include "tl_message_box_parts.h"
#include "tl_text_highly_adaptive.h"

namespace {

// One button of a row. The caption is the untranslated source text, since the table is a
// compile-time constant; tr() looks it up when the button is made.
struct ButtonSpec
{
    bool okSide; // depends on the OK flag; else on the Cancel flag
    const char *caption;
    int styleKind;
    int sizeKind;
};

// Two buttons in the order they are added to the row. Callers choose a set by its position in the
// table below, so a new set belongs at the end: one put in between would shift the numbers after
// it.
struct ButtonSet
{
    ButtonSpec first;
    ButtonSpec second;
};

// Style kinds: 0 blue, 2 grey, 3 red; size kinds: 1 is 70 x 25, 2 is 80 x 25.
constexpr ButtonSet kButtonSets[] = {
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 1}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "OK"), 0, 1}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "No"), 0, 1}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Yes"), 2, 1}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "No"), 2, 1}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Yes"), 0, 1}},
    {{true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Leave"), 3, 1}, {false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 0, 1}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 1}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Send"), 0, 1}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 2}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "End"), 0, 2}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 2}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Restart"), 0, 2}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 2}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Submit"), 0, 2}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 2}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Yes"), 0, 2}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "No"), 2, 2}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Submit"), 0, 2}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 2}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Save"), 0, 2}},
    {{true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "OK"), 0, 1}, {false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 1}},
    {{true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Yes"), 0, 1}, {false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "No"), 2, 1}},
    {{true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "End"), 3, 1}, {false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 0, 1}},
    {{false, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Cancel"), 2, 1}, {true, QT_TRANSLATE_NOOP("UI_MessageBoxModal", "Delete"), 3, 1}},
};

} // namespace

UI_MessageBoxModal::UI_MessageBoxModal(const QString &title, const QString &text,
                                       QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
{
    // With a parent, a plain widget would be embedded in it; the flag makes it a window of its
    // own, which window modality needs.
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetScaledSpacing(0);
    SetFrameContentsMargins(0, 0, 0, 0);
    SetFrameFixedWidth(320);
    SetTitle(PlainBoxTitle(title));

    text_view_ = MakeMessageBoxText(text);
    button_row_ = MakeMessageBoxButtonRow(row_layout_);
    row_layout_->addStretch(2);
    // Needs row_layout_ from the call above, and must run before the keys are set up, as it fills
    // both button pointers.
    BasicButton *byDefault = AddButtons(buttons, buttonSet);
    row_layout_->addStretch(1);
    content_layout_ = LayOutMessageBox(GetContentWidget(), text_view_, button_row_);
    LetKeysReachButtons({ok_button_, cancel_button_}, byDefault);
    // Closing from the title bar counts as the Cancel answer, even when the box has no Cancel
    // button.
    connect(this, &BasicWidget::CloseWnd, this, &UI_MessageBoxModal::onSigCancel);
}

UI_MessageBoxModal::~UI_MessageBoxModal() = default;

BasicButton *UI_MessageBoxModal::AddButtons(QMessageBox::StandardButtons buttons, int buttonSet)
{
    // An index outside the table gives a box without buttons and without a default; the close
    // signal still answers it.
    if (buttonSet < 0 || buttonSet >= int(std::size(kButtonSets)))
        return nullptr;
    BasicButton *blue = nullptr;
    const ButtonSet &set = kButtonSets[buttonSet];
    for (const ButtonSpec &spec : {set.first, set.second}) {
        // A flag that is not set drops its side: set 3 with only Ok shows "Leave" alone.
        if (!(buttons & (spec.okSide ? QMessageBox::Ok : QMessageBox::Cancel)))
            continue;
        auto *button = new BasicButton(tr(spec.caption), spec.styleKind, spec.sizeKind);
        if (spec.okSide) {
            ok_button_ = button;
            connect(button, &QPushButton::clicked, this, &UI_MessageBoxModal::onSigOK);
        } else {
            cancel_button_ = button;
            connect(button, &QPushButton::clicked, this, &UI_MessageBoxModal::onSigCancel);
        }
        if (spec.styleKind == 0)
            blue = button;
        row_layout_->addWidget(button);
        row_layout_->addStretch(1);
    }
    // The blue button is the default, whichever side it is on: "No" in set 1, "Cancel" in set 3.
    // Set 14 has no blue one, so "Cancel" is taken rather than "Delete"; with only "Delete" shown
    // the result is null.
    return blue ? blue : cancel_button_;
}

// Replaces the captions with the texts as given, without translating them, and skips a button the
// box does not have.
void UI_MessageBoxModal::SetButtonTexts(const QString &okText, const QString &cancelText)
{
    if (ok_button_)
        ok_button_->setText(okText);
    if (cancel_button_)
        cancel_button_->setText(cancelText);
}

void UI_MessageBoxModal::onSigOK()
{
    // The box closes before the signal, so that what a receiver opens does not appear behind it.
    // Deletion is requested last: a directly connected slot that runs its own event loop still has
    // a live sender.
    close();
    emit SigChooseOk();
    deleteLater();
}

void UI_MessageBoxModal::onSigCancel()
{
    close();
    emit SigChooseCancel();
    deleteLater();
}
