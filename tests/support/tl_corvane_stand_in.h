#pragma once

#include "tl_corvane_control.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QStringList>

// The stand-in business library as a test drives it: the same loaded
// instance the bridge uses, reached through its control export.
class CorvaneStandIn
{
public:
    CorvaneStandIn()
        : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/Corvane"))
    {
        if (m_library.load()) {
            m_control = reinterpret_cast<CorvaneControlExport>(m_library.resolve(TL_CORVANE_CONTROL_EXPORT));
            m_release = reinterpret_cast<CorvaneReleaseExport>(m_library.resolve("ReleaseJsonBuffer"));
        }
    }

    bool isLoaded() const { return m_control && m_release; }

    QJsonObject control(const QJsonObject &request)
    {
        if (!isLoaded())
            return QJsonObject();
        const char *reply = m_control(QJsonDocument(request).toJson(QJsonDocument::Compact).constData());
        const QJsonObject object = QJsonDocument::fromJson(QByteArray(reply)).object();
        m_release(reply);
        return object;
    }

    QJsonObject state() { return control(QJsonObject{{"op", "state"}}); }
    QJsonArray requests() { return state().value(QLatin1String("requests")).toArray(); }
    QJsonObject lastRequest() { return requests().last().toObject(); }
    // The texts of one export's requests since the last reset, once what
    // is pending has been delivered.
    QStringList requestTextsOf(const QString &exportName)
    {
        drain();
        QStringList texts;
        for (const QJsonValue &request : requests())
            if (request[QLatin1String("export")].toString() == exportName)
                texts << request[QLatin1String("text")].toString();
        return texts;
    }
    int released() { return state().value(QLatin1String("released")).toInt(); }
    int outstanding() { return state().value(QLatin1String("outstanding")).toInt(); }
    int foreignReleases() { return state().value(QLatin1String("foreign_releases")).toInt(); }

    void inject(int slot, const QStringList &texts)
    {
        control(QJsonObject{{"op", "inject"}, {"slot", slot}, {"texts", QJsonArray::fromStringList(texts)}});
    }
    // The next call of the export answers with this reply (null: no text).
    void scriptReply(const QString &exportName, const QJsonValue &reply)
    {
        control(QJsonObject{{"op", "script"}, {"export", exportName}, {"reply", reply}});
    }
    // The same, and the call sends no event either: no progress, no result.
    void scriptReplyAlone(const QString &exportName, const QJsonValue &reply)
    {
        control(QJsonObject{{"op", "script"}, {"export", exportName}, {"reply", reply}, {"events", QJsonArray()}});
    }
    void scriptEvents(const QString &exportName, const QJsonArray &events)
    {
        control(QJsonObject{{"op", "script"}, {"export", exportName}, {"events", events}});
    }
    // The next call of the export is taken under this request id and answered
    // by nothing; a result the test injects later is that request's late answer.
    void withholdAnswer(const QString &exportName, qint64 reqSeqId)
    {
        const QJsonObject taken{{"req_seq_id", reqSeqId}};
        scriptReplyAlone(exportName, QString::fromUtf8(QJsonDocument(taken).toJson(QJsonDocument::Compact)));
    }
    void drain() { control(QJsonObject{{"op", "drain"}}); }
    void reset() { control(QJsonObject{{"op", "reset"}}); }

private:
    QLibrary m_library;
    CorvaneControlExport m_control = nullptr;
    CorvaneReleaseExport m_release = nullptr;
};

// The text of every request of the export as the client sent it, oldest first.
inline QStringList requestTextsOf(CorvaneStandIn &standIn, const QString &exportName)
{
    QStringList found;
    for (const QJsonValue &entry : standIn.requests()) {
        const QJsonObject request = entry.toObject();
        if (request.value(QLatin1String("export")).toString() == exportName)
            found << request.value(QLatin1String("text")).toString();
    }
    return found;
}

// The JSON text of every request of the export, oldest first.
inline QList<QJsonObject> requestsOf(CorvaneStandIn &standIn, const QString &exportName)
{
    QList<QJsonObject> found;
    for (const QString &text : requestTextsOf(standIn, exportName))
        found << QJsonDocument::fromJson(text.toUtf8()).object();
    return found;
}
