#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_online_state.h"
#include "tl_queue_handled.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the channel, forward and safety-network tests share.

// The stand-in back at its start, its data (and cache) folder the given one.
inline bool restartWithDataFolder(CorvaneStandIn &standIn, const QString &folder)
{
    standIn.reset();
    BllTLLogicInitStructIn device;
    device.file_path = folder;
    return BLLController::GetInstance()->BllTLLogicInit(device) == 0;
}

// The texts the stand-in received for one export, in order.
inline QStringList requestTexts(CorvaneStandIn &standIn, const QString &exportName)
{
    QStringList texts;
    const QJsonArray requests = standIn.requests();
    for (const QJsonValue &entry : requests) {
        const QJsonObject request = entry.toObject();
        if (request.value(QLatin1String("export")).toString() == exportName)
            texts << request.value(QLatin1String("text")).toString();
    }
    return texts;
}

inline QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A plain picture of that size, or a file that has a picture's name but holds
// text.
inline bool writePicture(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    return image.save(path, "PNG");
}

inline bool writeTextFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not a picture\n") > 0;
}

// The online answer of the toolkit's check, for as long as it lives.
class OnlineAs
{
public:
    explicit OnlineAs(bool online) { SetOnlineCheck([online] { return online; }); }
    ~OnlineAs() { SetOnlineCheck({}); }
    OnlineAs(const OnlineAs &) = delete;
    OnlineAs &operator=(const OnlineAs &) = delete;
};

// Takes the addresses that would go to the desktop's browser.
class OpenedAddresses : public QObject
{
    Q_OBJECT

public:
    OpenedAddresses()
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedAddresses() override
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// The texts of the notice and confirmation boxes on screen.
inline QStringList shownMessages()
{
    QStringList texts;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || !(qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window)))
            continue;
        if (auto *view = window->findChild<TLTextHighlyAdaptive *>())
            texts << view->toPlainText();
    }
    return texts;
}

inline void closeMessages()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window)) {
            window->close();
            window->deleteLater();
        }
    }
}
