#pragma once

#include "zr_stream_control.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QStringList>

// The stand-in streaming library as a test drives it: the same loaded
// instance the wrapper uses, reached through its control export.
class ZrStreamStandIn
{
public:
    ZrStreamStandIn()
        : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/ZR_Stream_Dll"))
    {
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        if (m_library.load())
            m_control = reinterpret_cast<ZrStreamControl>(m_library.resolve(ZR_STREAM_CONTROL_EXPORT));
    }

    bool isLoaded() const { return m_control != nullptr; }

    QJsonObject control(const QJsonObject &request)
    {
        if (!m_control)
            return QJsonObject();
        return QJsonDocument::fromJson(QByteArray(m_control(QJsonDocument(request).toJson(QJsonDocument::Compact))))
            .object();
    }

    void reset() { control(QJsonObject{{"op", "reset"}}); }
    // Only synthetic devices: the machine's own are hidden.
    void devices(const QStringList &cameras, const QStringList &microphones)
    {
        control(QJsonObject{{"op", "devices"},
                            {"cameras", QJsonArray::fromStringList(cameras)},
                            {"microphones", QJsonArray::fromStringList(microphones)},
                            {"hide_real", true}});
    }
    void syntheticDevices(bool camera, bool microphone) { devices(camera ? QStringList{ZR_SYNTHETIC_CAMERA} : QStringList(),
                                                                 microphone ? QStringList{ZR_SYNTHETIC_MICROPHONE} : QStringList()); }

    // The next video preparation reports this result, whatever it did.
    void nextPrepareResult(int result) { control(QJsonObject{{"op", "next_prepare"}, {"result", result}}); }

    // Every export called since the last reset, as "Name(arg, arg)".
    QStringList calls()
    {
        QStringList list;
        for (const QJsonValue &value : control(QJsonObject{{"op", "calls"}}).value(QLatin1String("calls")).toArray()) {
            const QJsonObject call = value.toObject();
            QStringList args;
            for (const QJsonValue &arg : call.value(QLatin1String("args")).toArray())
                args << arg.toString();
            list << call.value(QLatin1String("name")).toString() + QLatin1Char('(') + args.join(QStringLiteral(", ")) +
                        QLatin1Char(')');
        }
        return list;
    }
    // The calls of one export.
    QStringList calls(const QString &name)
    {
        return calls().filter(QRegExp(QStringLiteral("^") + name + QStringLiteral("\\(")));
    }

private:
    QLibrary m_library;
    ZrStreamControl m_control = nullptr;
};
