#pragma once

#include "tl_basic_button.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_confirm_box.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Stands in for the user at the client's modal boxes: records what each box
// says and answers it, a notice with OK, a question with the chosen side (a
// window-modal confirmation: Right accepts, Left declines).
class ModalAnswerer : public QObject
{
public:
    enum Answer { Left, Right };

    // With notices on it also answers the non-modal notices (ShowMessageBox).
    explicit ModalAnswerer(Answer answer = Right, bool notices = false)
        : m_answer(answer)
        , m_notices(notices)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::answerOpenBox);
        m_poll.start(20);
    }

    // "title: text" of every box answered so far.
    QStringList seen;

private:
    void answerOpenBox()
    {
        if (m_notices)
            answerNotices();
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_lastAnswered)
            return;
        m_lastAnswered = modal;
        if (auto *box = qobject_cast<UI_MessageBox *>(modal)) {
            const auto *view = box->findChild<TLTextHighlyAdaptive *>();
            seen << box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
            // A notice without buttons closes itself; the user lets it.
            if (box->OkButton())
                box->OkButton()->click();
        } else if (auto *confirmation = qobject_cast<UI_MessageBoxModal *>(modal)) {
            const auto *view = confirmation->findChild<TLTextHighlyAdaptive *>();
            seen << confirmation->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
            (m_answer == Right ? confirmation->OkButton() : confirmation->CancelButton())->click();
        } else if (auto *question = qobject_cast<UI_MessageConfirmBox *>(modal)) {
            const auto *view = question->findChild<TLTextHighlyAdaptive *>();
            seen << question->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
            (m_answer == Right ? question->RightButton() : question->LeftButton())->click();
        }
    }

    void answerNotices()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<UI_MessageBox *>(window);
            if (!box || !box->isVisible() || box->isModal() || m_answeredNotices.contains(box))
                continue;
            m_answeredNotices.append(box);
            const auto *view = box->findChild<TLTextHighlyAdaptive *>();
            seen << box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
            box->OkButton()->click();
        }
    }

    Answer m_answer;
    bool m_notices;
    QList<QPointer<QWidget>> m_answeredNotices;
    QTimer m_poll;
    QPointer<QWidget> m_lastAnswered;
};
