#pragma once

#include "decoders/tl_badge_pass_emergency_contact_events.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QByteArray>
#include <QList>
#include <QScrollArea>
#include <QString>

class QLabel;
class QMediaPlayer;
class QStackedWidget;
class QTimer;
class TLScanSafetyResultUI;

// The result page's scroll area: it reports gaining and losing the focus.
class TLKivoScrollArea : public BasicDpiAwareWidget<QScrollArea>
{
    Q_OBJECT

public:
    explicit TLKivoScrollArea(QWidget *parent = nullptr);

signals:
    void SigfocusInEvent(bool focused);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// The blue backdrop of the result page.
class TLScanSafetyBackUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLScanSafetyBackUI(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// "Scanning suspended": laid over the window while it has no keyboard focus.
class TLScanSafetyOutFocus : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLScanSafetyOutFocus(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// "Scan Safety Kivo": reads codes from a scanner that types them, validates
// one at a time with the service and shows the person's card or why not.
class TLScanSafetyKivo : public BasicWidget
{
    Q_OBJECT

public:
    static TLScanSafetyKivo *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void ReleaseInstance();

    const QList<int> &PendingIds() const { return m_pending; }
    bool IsResultShown() const { return m_resultShown; }
    QLabel *FailureLabel() const { return m_failure; }
    QLabel *UnitLabel() const { return m_unit; }
    TLScanSafetyResultUI *Card() const { return m_card; }
    TLScanSafetyOutFocus *Overlay() const { return m_overlay; }
    TLKivoScrollArea *ScrollArea() const { return m_scroll; }
    QMediaPlayer *SoundPlayer() const { return m_player; }
    QString Buffer() const { return m_buffer; }

public slots:
    void onGetScanQrCodeResultReq(QString kivo_id);
    void onGetScanQrCodeResultRes(BllGetScanQrCodeResultResStructOut tag);
    void onReplyRes(QByteArray bte, int seq);
    void onTimeout();
    void onBack();
    void onStartPlaySound(bool result);
    void onStopPalySound();
    void onScrollFocusInEvent(bool focused);
    QString getZoomTime();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit TLScanSafetyKivo(QWidget *parent);
    ~TLScanSafetyKivo() override;
    QWidget *BuildScanningPage();
    QWidget *BuildResultPage();
    // "Scanning suspended" laid over the whole of both pages.
    void ShowOverlay();
    void EndCode();
    void ShowFailure(const QString &text);

    QString m_buffer;
    QTimer *m_keyPause = nullptr;
    QList<int> m_pending;
    bool m_resultShown = false;
    QMediaPlayer *m_player = nullptr;
    QTimer *m_soundTimer = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_failure = nullptr;
    QLabel *m_unit = nullptr;
    TLScanSafetyResultUI *m_card = nullptr;
    TLKivoScrollArea *m_scroll = nullptr;
    TLScanSafetyOutFocus *m_overlay = nullptr;
};
