#pragma once

#include "decoders/tl_org_alert_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QFont>
#include <QUrl>
#include <QWidget>

class BasicButton;
class TLTextHighlyAdaptive;

// One ongoing organisation alert in the Alert window: its summary and, for
// users who may release alerts, "Release".
class UI_OrgAlertItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_OrgAlertItem(QWidget *parent);
    ~UI_OrgAlertItem() override;

    void V50InitWithAlertInfo(const CallbackV50BizAlertInfoStructOut &alert, bool showRelease);
    void UpdateAlertInfo(const CallbackV50BizAlertInfoStructOut &alert);
    const CallbackV50BizAlertInfoStructOut &AlertInfo() const { return alertInfo; }
    QString AlertHtml() const { return alertHtml; }
    BasicButton *ReleaseButton() const { return releaseBtn; }
    TLTextHighlyAdaptive *TextView() const { return textView; }

    // The target text cut to fit before " ...See More" within the width, or
    // the whole text when it fits; escaped, the link appended after a cut.
    static QString FittedTargetText(const QString &target, const QFont &font, int width);

signals:
    // The library took a release request for this alert.
    void releaseAlertReq();

public slots:
    void onRelease();
    void onReleaseAlertOk(QString info);
    void onReleaseComment(QString info);
    void onAlertInfoAnchorClicked(QUrl url);

private:
    CallbackV50BizAlertInfoStructOut alertInfo;
    BasicButton *releaseBtn;
    TLTextHighlyAdaptive *textView;
    QString alertHtml;
};
