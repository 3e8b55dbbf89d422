#pragma once

#include "tl_checklist_rules.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

// What the report of one open checklist is built from: copies taken in the
// window's thread when a submission starts, so that the encoder may run on
// a thread of its own. The saved answers are merged into `answers`.
struct ChecklistReportInput
{
    ChecklistActionKey key;
    QList<ChecklistBuildingInfo> buildings;
    QString myBuilding;
    QString unitId;
    QString account;
    QDateTime now;
    QHash<QString, ChecklistStepInfo> answers;
};

// The report's form key and the service's method for it.
extern const QByteArray kChecklistReportFormKey;
extern const QString kChecklistReportMethod;

// The "Building" and "Unit" the report names for its leaf: the leaf's own
// building when it stands for a real one, else the user's.
struct ChecklistReportPlace
{
    QString building;
    QString unit;
};
ChecklistReportPlace ChecklistReportPlaceOf(const ChecklistReportInput &input);

// The JSON object of one step; index counts the report's steps from 0.
QJsonObject ChecklistReportStep(const ChecklistCheckItemInfo &item, const ChecklistStepInfo &step, int index);
