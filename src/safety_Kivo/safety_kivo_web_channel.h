#pragma once

#include <QObject>
#include <QString>

// The badge pages' object "safetykivo": a page asks for an address to be
// opened outside the client.
class SafetyKivoWebChannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void onUrlClick(QString url) { emit SigUrlClick(url); }

signals:
    void SigUrlClick(QString url);
};
