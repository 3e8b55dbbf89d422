#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

// Answers the next file dialog with the path (or cancels it for an empty
// one); `answered` runs once the dialog has taken the answer, before its
// caller reads it.
inline void AnswerFileDialog(const QString &path, const std::function<void()> &answered = {})
{
    QTimer::singleShot(50, [path, answered]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return AnswerFileDialog(path, answered);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
        if (dialog->isVisible()) // not taken: a name the dialog cannot hold
            dialog->reject();
        if (answered)
            answered();
    });
}
