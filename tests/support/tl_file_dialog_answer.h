#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

// Answers the next file dialog with the path (or cancels it for an empty one).
inline void AnswerFileDialog(const QString &path)
{
    QTimer::singleShot(50, [path]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return AnswerFileDialog(path);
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
    });
}
