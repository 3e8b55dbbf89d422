#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;
class TLLabel;

// The frame the news and calendar post bubbles are built on, in the minimal
// form a conversation needs until the safety-channel bubbles replace it: the
// author, organisation, picture, subject, "Read More" and Share, inside the
// grey outline of a conversation row's side.
class TLPostItemFrame : public BasicDpiAwareWidget<QFrame>
{
    Q_OBJECT

public:
    explicit TLPostItemFrame(QWidget *parent);
    ~TLPostItemFrame() override;

    void SetDisplayMode(int mode);
    // Also fixes the widget's width to it, scaled.
    void SetNominalWidth(int width);
    int DisplayMode() const { return display_mode_; }
    TLLabel *ReadMoreLabel() const { return read_more_label_; }

    void SetForwardText(const QString &text);
    void SetOrganizationName(const QString &text);
    void SetCreatorName(const QString &text);
    void SetSubjectText(const QString &text);
    void CreateImageBubble();
    void CreateVideoBubble();
    void CreateSponsorBubble();
    void SetPicturePath(const QString &path);
    void SetVideoCoverPath(const QString &path);
    void SetSponsorLogoPath(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    virtual void onShareClicked() = 0;
    virtual void onMediaRightClicked() = 0;
    // Puts a part just above the "Read More" row.
    void InsertPart(QWidget *part);

    int display_mode_ = 0;
    int nominal_width_ = 0;

private:
    QLabel *NewPicture();
    void ShowPicture(QLabel *label, const QString &path);

    QVBoxLayout *layout_;
    QLabel *forward_;
    QLabel *creator_;
    QLabel *organization_;
    QLabel *subject_;
    TLLabel *read_more_label_;
    QLabel *picture_ = nullptr;
    QLabel *video_ = nullptr;
    QLabel *sponsor_ = nullptr;
};
