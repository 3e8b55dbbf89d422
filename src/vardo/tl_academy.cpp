#include "tl_academy.h"

#include "tl_log_line.h"

int AcademyStatusFlag = 0;
int OfficesFlag = 0;

TLAcademy *TLAcademy::GetInstance()
{
    static TLAcademy *instance = new TLAcademy;
    return instance;
}

// The academy's service comes with the web services; until then requests are logged.
void TLAcademy::AcademyNetInfoReq(int kind)
{
    TL_LOG_INFO << "AcademyNetInfoReq" << kind;
}
