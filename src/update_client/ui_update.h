#pragma once

#include "tl_basic_dialog.h"

class BasicButton;
class QLabel;
class QStackedLayout;
class QTextEdit;

// The client-update dialog: the new-version page with the notice and the
// Update button, or the latest-version page. At most one exists.
class UI_Update : public BasicDialog
{
    Q_OBJECT

public:
    // Builds the dialog on first use, shows it and returns it.
    static UI_Update *getInstance(QWidget *parent = nullptr);
    static void getUnInstance();
    static bool HasInstance();

    // The page and text of the current notice.
    void RefreshContent();

    int CurrentPage() const;
    BasicButton *UpdateButton() const { return m_updateButton; }
    QTextEdit *NoticeText() const { return m_text; }
    QLabel *VersionMessage() const { return m_versionMessage; }

public slots:
    void onUpdateBtnClicked();
    void onCloseDlg();
    void onNewVersionLabelLinkActivated(QString link_title);
    void onSigClientVersionInfo(QString ver, QString url);

private:
    explicit UI_Update(QWidget *parent);
    ~UI_Update() override;
    QWidget *BuildNewVersionPage();
    QWidget *BuildLatestVersionPage();

    QStackedLayout *m_pages = nullptr;
    BasicButton *m_updateButton = nullptr;
    QTextEdit *m_text = nullptr;
    QLabel *m_versionMessage = nullptr;
};
