#include "tl_file_manager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

bool ShowItemsOnSessionBus(const QStringList &uris)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    // A bounded wait: a missing service answers with an error at once.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

FileManagerShowItems &ShowItemsCall()
{
    static FileManagerShowItems call;
    return call;
}

} // namespace

void SetFileManagerShowItems(FileManagerShowItems call)
{
    ShowItemsCall() = std::move(call);
}

bool ShowFileInFileManager(const QString &path)
{
    const QFileInfo file(path);
    const QStringList uris{QUrl::fromLocalFile(file.absoluteFilePath()).toString()};
    const FileManagerShowItems &call = ShowItemsCall();
    if (call ? call(uris) : ShowItemsOnSessionBus(uris))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}
