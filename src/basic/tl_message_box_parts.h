#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class BasicButton;
class QTextBrowser;
class TLTextHighlyAdaptive;

// The pieces every message box is built of.

// The most characters a message box shows: more than any notice or question
// of the client needs. Text from outside (the account a link names, say) can
// be of any length, and laying it out takes the longer the longer it is.
constexpr int kMessageBoxTextCharacters = 1000;
// The text cut before it is laid out: at most that many characters (never
// half a surrogate pair), then "..."; a shorter text as it is.
QString BoundedBoxText(const QString &text, int maxCharacters = kMessageBoxTextCharacters);
// Shows the markup in the view, its text cut the same way.
void SetBoundedBoxHtml(QTextBrowser *view, const QString &html, int maxCharacters = kMessageBoxTextCharacters);
// Centres the view's text; a word longer than the line breaks rather than
// running out of the box.
void CentreBoxText(QTextBrowser *view);
// Shows the markup in the view, bounded, scrolling beyond what the screen
// leaves a box's text beside the box's other parts, besideText pixels tall
// before scaling.
void ShowBoundedBoxHtml(TLTextHighlyAdaptive *view, const QString &html, int besideText);

// The 240 px wide, centred text of a box, bounded; a text too tall for the
// screen scrolls.
TLTextHighlyAdaptive *MakeMessageBoxText(const QString &text);
// The tallest a box's text may be: what the primary screen's work area leaves
// beside the title bar, the button row and a margin.
int MessageBoxTextHeightLimit();
// The keyboard reaches the box's buttons: Tab moves between them, Return or
// Space presses the one in focus, and the box opens with the focus on its
// default button.
void LetKeysReachButtons(const QList<BasicButton *> &buttons, BasicButton *byDefault);
// The 44 px high row that holds the buttons, centred.
BasicDpiAwareWidget<QWidget> *MakeMessageBoxButtonRow(BasicDpiAwareLayout<QHBoxLayout> *&rowLayout);
// The content layout: the text (or label), then the button row.
BasicDpiAwareLayout<QVBoxLayout> *LayOutMessageBox(QWidget *content, QWidget *text, QWidget *buttonRow);
// The box's title as its title bar and the window show it: plain text. A
// marked-up title (the End Chat confirmation's red "Warning") shows its
// words, not its markup.
QString PlainBoxTitle(const QString &title);
