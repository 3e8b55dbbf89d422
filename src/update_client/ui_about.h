#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>

// A label that reports a click when the mouse is released over it.
class ClickableVersionLabel : public BasicDpiAwareWidget<QLabel>
{
    Q_OBJECT

public:
    explicit ClickableVersionLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class UILabel;

// The About box: logo, version (the full build after eleven clicks), the
// features, terms and privacy links. At most one exists.
class UI_About : public BasicDialog
{
    Q_OBJECT

public:
    static UI_About *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    ClickableVersionLabel *VersionLabel() const { return m_version; }
    QLabel *FeaturesLabel() const { return m_features; }
    UILabel *TermsLabel() const { return m_terms; }
    UILabel *PrivacyLabel() const { return m_privacy; }

public slots:
    void onCloseDlg();
    void onVersionNameClicked();
    void onFeaturesLabelLinkActivated(QString link_title);
    void onTermsLabelLinkActivated();
    void onPrivacyLabelLinkActivated();

private:
    explicit UI_About(QWidget *parent);
    ~UI_About() override;
    void initAbout();

    ClickableVersionLabel *m_version = nullptr;
    QLabel *m_features = nullptr;
    UILabel *m_terms = nullptr;
    UILabel *m_privacy = nullptr;
};
