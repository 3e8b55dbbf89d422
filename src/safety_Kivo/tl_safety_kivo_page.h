#pragma once

#include "tl_basic_widget.h"

class TLWebPagePanel;

// A badge-pass page of the service in a window of its own; which address of
// the stored badge data it loads is the subclass's. Closing it deletes it.
class TLSafetyKivoPage : public BasicWidget
{
    Q_OBJECT

public:
    TLWebPagePanel *Page() const { return m_page; }

public slots:
    void lodingWebUrl();
    void onLoadFinished(bool ok);
    void onRetryLoading();
    void onUrlClick(QString url);

protected:
    TLSafetyKivoPage(const QString &title, QWidget *parent);
    virtual QString PageAddress() const = 0;
    // Builds the content and loads the page; called by the subclass's constructor.
    void Start();

private:
    TLWebPagePanel *m_page = nullptr;
};

// "My Safety Kivo": the user's own pass.
class TLMySafetyKivo : public TLSafetyKivoPage
{
    Q_OBJECT

public:
    static TLMySafetyKivo *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    // At exit: an open window goes.
    static void ReleaseInstance();

protected:
    QString PageAddress() const override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLMySafetyKivo(QWidget *parent);
    ~TLMySafetyKivo() override;
};

// "Report Pre-Visit Self-Certification": the self-certification form.
class TLReportSafetyKivo : public TLSafetyKivoPage
{
    Q_OBJECT

public:
    static TLReportSafetyKivo *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

protected:
    QString PageAddress() const override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLReportSafetyKivo(QWidget *parent);
    ~TLReportSafetyKivo() override;
};
