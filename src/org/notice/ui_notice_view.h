#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class BasicButton;
class BasicVerticalScrollArea;
class MTextEdit;
class QVBoxLayout;
class TLAudioRecord;
class TLQPushButton;
class UILabel;

// The widgets of a notice-group conversation page: the heading with the
// group menu, the rows under "Show More", the voice bar and the compose area.
class UINoticeView : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UINoticeView(QWidget *parent = nullptr);
    ~UINoticeView() override;

    QLabel *titleLabel;
    QPushButton *menuButton;
    BasicVerticalScrollArea *scrollArea;
    QVBoxLayout *contentLayout;
    UILabel *showMoreLabel;
    TLAudioRecord *voiceBar;
    TLQPushButton *imageButton;
    TLQPushButton *audioButton;
    TLQPushButton *videoButton;
    TLQPushButton *fileButton;
    MTextEdit *messageEdit;
    BasicButton *sendButton;

public slots:
    void onMsgTextEditTextChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
