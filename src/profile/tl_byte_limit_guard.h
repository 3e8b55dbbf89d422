#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// The byte limit of a profile field: an edit of the user's that makes the text
// longer than the limit, and longer than it was, is taken back. Texts the
// program sets are shown whole.
class TLByteLimitGuard : public QObject
{
public:
    explicit TLByteLimitGuard(QLineEdit *edit);

    // 0: no limit.
    void SetLimit(int bytes) { limit_ = bytes; }
    int Limit() const { return limit_; }
    void SetText(const QString &text);

private:
    void onTextEdited(const QString &text);

    QLineEdit *edit_;
    int limit_ = 0;
    QString accepted_; // the text before the next edit
};
