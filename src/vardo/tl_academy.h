#pragma once

#include <QObject>

// Whether the academy and the office pages are offered (1) to this account,
// as the academy client last read them.
extern int AcademyStatusFlag;
extern int OfficesFlag;

// The academy client: status, login address and configuration requests.
class TLAcademy : public QObject
{
    Q_OBJECT

public:
    static TLAcademy *GetInstance();
    // 1 the academy status, 2 the login address (opened in the browser), 3 the configuration.
    void AcademyNetInfoReq(int kind);

private:
    TLAcademy() = default;
};
