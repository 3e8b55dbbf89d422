#pragma once

#include <QObject>

// The feedback page's object "feedback": its calls go on to the window.
class UI_FeedbackWebChannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void onSubmitClick() { emit SigSubmitClick(); }
    void SubmitState(bool state) { emit SigSubmitState(state); }

signals:
    void SigSubmitClick();
    void SigSubmitState(bool state);
};
