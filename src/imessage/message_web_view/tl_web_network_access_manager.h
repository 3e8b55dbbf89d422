#pragma once

#include <QObject>

// Downloads the files that embedded service pages offer.
class TLWebNetworkAccessManager : public QObject
{
    Q_OBJECT

public:
    static TLWebNetworkAccessManager *GetInstance();
    static bool HasInstance();

private:
    TLWebNetworkAccessManager() = default;
    ~TLWebNetworkAccessManager() override;
};
