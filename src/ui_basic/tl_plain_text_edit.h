#pragma once

#include <QPlainTextEdit>

// A plain-text editor kept within a number of UTF-8 bytes that tells after
// every change whether it holds text, with a styled standard context menu.
class TLPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TLPlainTextEdit(QWidget *parent = nullptr);
    ~TLPlainTextEdit() override;

    void SetMaxLength(int bytes);

signals:
    void SigIsExist(bool hasText);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void onTextChanged();

private:
    int maximum_ = 0;
};
