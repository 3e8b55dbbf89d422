#pragma once

#include "records/tl_account_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Getters of the emergency data the library keeps: contacts, the internal
// directory's top level and building maps.

// One external contact; the contacts tree emits it when one is clicked.
struct ExtContactorInfo
{
    QString title;
    QString filter_role;
    QString descriptionbox;
    QString companyname;
    QString email;
    QString homephone;
    QString busphoneext;
    QString busphone;
    QString cellphone;
    QString workphone;
    QString countrycode;
    QString lastname;
    QString firstname;
    QString category;
};

struct BllGetExtContactorInfoStructOut
{
    QString workspace;
    QList<ExtContactorInfo> ext_contactor_arr;
};

struct BllGetExtContactsStatusStructOut
{
    QString workspace;
    bool is_updata = false;
    bool permission = false; // the user may see the external contacts
};

// A department of the internal directory.
struct ContactDeptInfo
{
    QString id;
    QString name;
};

struct BllGetInternalContactorDeptStructOut
{
    QString workspace;
    QList<ContactDeptInfo> contact_dept_arr;
};

struct BllGetInternalContactorStructOut
{
    QString workspace;
    QString gid;
    bool is_updata = false;
};

struct MapUnitInfo
{
    QString id;
    QString name;
    bool is_updata = false;
};

struct BllGetMapUnitStructOut
{
    QString workspace;
    QList<MapUnitInfo> map_arr;
};

struct MapImageInfo
{
    QString name;
    QString file_name;
    QString file_path; // local path of the downloaded image
    bool is_updata = false;
    int file_type = 0;
};

struct BllGetMapsImageStructOut
{
    QString workspace;
    QString unit_id;
    QList<MapImageInfo> image_arr;
};

Q_DECLARE_METATYPE(ExtContactorInfo)
Q_DECLARE_METATYPE(BllGetExtContactorInfoStructOut)
Q_DECLARE_METATYPE(BllGetExtContactsStatusStructOut)
Q_DECLARE_METATYPE(ContactDeptInfo)
Q_DECLARE_METATYPE(BllGetInternalContactorDeptStructOut)
Q_DECLARE_METATYPE(BllGetInternalContactorStructOut)
Q_DECLARE_METATYPE(BllGetMapUnitStructOut)
Q_DECLARE_METATYPE(BllGetMapsImageStructOut)

// Sets the five flags through the variant path and leaves `option_type` as
// the caller set it.
bool decodeBllSetEmergencyDataUpdateOptionStructIn(const char *json, BllSetEmergencyDataUpdateOptionStructIn *out);

// Every value below is read directly; none of them fails beyond the text
// itself, a missing list giving an empty one.
bool decodeBllGetExtContactorInfoStructOut(const char *json, BllGetExtContactorInfoStructOut *out);
bool decodeBllGetExtContactsStatusStructOut(const char *json, BllGetExtContactsStatusStructOut *out);
bool decodeBllGetInternalContactorDeptStructOut(const char *json, BllGetInternalContactorDeptStructOut *out);
bool decodeBllGetInternalContactorStructOut(const char *json, BllGetInternalContactorStructOut *out);
bool decodeBllGetMapUnitStructOut(const char *json, BllGetMapUnitStructOut *out);
bool decodeBllGetMapsImageStructOut(const char *json, BllGetMapsImageStructOut *out);

class TLJsonReader;
// A department read directly from its object (also the sub-departments).
void readContactDept(const TLJsonReader &entry, ContactDeptInfo *dept);
