#include "tl_message_box_parts.h"

#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_text_highly_adaptive.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>

namespace {

// The title bar, the button row and some room around the box.
constexpr int kBoxOutsideText = 40 + 44 + 40;

// Where a cut at most that long ends: never between the halves of a pair.
int CutLength(int maxCharacters, QChar last)
{
    return last.isHighSurrogate() ? maxCharacters - 1 : maxCharacters;
}

} // namespace

QString BoundedBoxText(const QString &text, int maxCharacters)
{
    if (text.size() <= maxCharacters)
        return text;
    return text.left(CutLength(maxCharacters, text.at(maxCharacters - 1))) + QStringLiteral("...");
}

void SetBoundedBoxHtml(QTextBrowser *view, const QString &html, int maxCharacters)
{
    // Parsed apart from the view, which would lay out whatever it is given.
    QTextDocument parsed;
    parsed.setDefaultFont(view->font());
    parsed.setHtml(html);
    // The count holds the document's closing paragraph separator.
    if (parsed.characterCount() - 1 <= maxCharacters) {
        view->setHtml(html);
        return;
    }
    QTextCursor cut(&parsed);
    cut.setPosition(CutLength(maxCharacters, parsed.characterAt(maxCharacters - 1)));
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.insertText(QStringLiteral("..."));
    view->setHtml(parsed.toHtml());
}

void CentreBoxText(QTextBrowser *view)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->document()->setDefaultTextOption(option);
}

void ShowBoundedBoxHtml(TLTextHighlyAdaptive *view, const QString &html, int besideText)
{
    view->SetScrollHeight(MessageBoxTextHeightLimit() - ScaleTruncated(besideText, GetDpiScaleFactor()));
    SetBoundedBoxHtml(view, html);
}

int MessageBoxTextHeightLimit()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return screen->availableGeometry().height() - ScaleTruncated(kBoxOutsideText, GetDpiScaleFactor());
}

TLTextHighlyAdaptive *MakeMessageBoxText(const QString &text)
{
    auto *view = new TLTextHighlyAdaptive(nullptr);
    view->SetScrollHeight(MessageBoxTextHeightLimit());
    view->SetFontPixelSizeScaled(14);
    view->SetFixedWidthScaled(240, false);
    // An account in a link can be a word longer than the line.
    CentreBoxText(view);
    view->SetShowText(BoundedBoxText(text));
    view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Tab goes between the buttons alone.
    view->setFocusPolicy(Qt::ClickFocus);
    return view;
}

void LetKeysReachButtons(const QList<BasicButton *> &buttons, BasicButton *byDefault)
{
    for (BasicButton *button : buttons) {
        if (!button)
            continue;
        button->setFocusPolicy(Qt::StrongFocus);
        // Return presses a button in focus also outside a QDialog.
        button->setAutoDefault(true);
    }
    if (!byDefault)
        return;
    byDefault->setFocus();
    // Else a dialog makes the button after the focus its default, which a
    // Return outside the buttons (after a click into the text) presses.
    byDefault->setDefault(true);
}

BasicDpiAwareWidget<QWidget> *MakeMessageBoxButtonRow(BasicDpiAwareLayout<QHBoxLayout> *&rowLayout)
{
    auto *row = new BasicDpiAwareWidget<QWidget>(nullptr);
    row->setFixedHeight(ScaleTruncated(44, row->GetDpiScale()));
    rowLayout = new BasicDpiAwareLayout<QHBoxLayout>(row);
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return row;
}

BasicDpiAwareLayout<QVBoxLayout> *LayOutMessageBox(QWidget *content, QWidget *text, QWidget *buttonRow)
{
    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(content);
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(10, 0, 10, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addStretch(0);
    layout->addWidget(text, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addStretch(0);
    layout->addWidget(buttonRow);
    return layout;
}

QString PlainBoxTitle(const QString &title)
{
    if (!Qt::mightBeRichText(title))
        return title;
    return QTextDocumentFragment::fromHtml(title).toPlainText();
}
