/*
 * Turns a checklist leaf and its answers into the pieces of a submission: the building and unit to
 * name, and one JSON object for each step. The place lookup asks the BLL controller for the user's
 * buildings, while the step encoder works from its arguments and two translated date patterns.
 * Neither keeps state between calls. The kind that ChecklistStepKind derives from a step's type
 * decides the form of its value.
 */
#include "tl_checklist_report.h"

#include "bridge/tl_bllcontroller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

const QByteArray kChecklistReportFormKey = QByteArrayLiteral("checklist");
const QString kChecklistReportMethod = QStringLiteral("checkCrisis");

ChecklistReportPlace ChecklistReportPlaceOf(const ChecklistReportInput &input)
{
    // A leaf labelled "All Other Buildings" stands for no single building, so it reports the
    // user's own building and unit, as does a leaf without multiBuilding.
    const QString label = input.key.buildingLabel;
    const bool realBuilding =
        input.key.multiBuilding && label.compare(QLatin1String("All Other Buildings"), Qt::CaseInsensitive) != 0;
    if (!realBuilding)
        return {input.myBuilding, input.unitId};
    BllOrgInfoStructOut info;
    BLLController::GetInstance()->BllGetBuildingInfo(&info);
    // The order matters because the loop below does not stop at a match: a management-scope
    // building overrides a main or other building of the same name.
    QList<BuildingInfo> buildings{{info.main_building_uid, info.main_building_name}};
    buildings << info.other_buildings;
    for (const MgtScopeBuildingInfo &building : qAsConst(info.mgt_scope_buildings))
        buildings << BuildingInfo{building.building_uid, building.building_name};
    QString unit = input.unitId;
    bool matched = false;
    // A later building of the same name wins.
    for (const BuildingInfo &building : qAsConst(buildings)) {
        if (building.building_name.toLower() == label.toLower()) {
            unit = building.building_uid;
            matched = true;
        }
    }
    // Without a match the leaf's label still goes out, paired with the user's own unit id.
    return {label, matched ? unit : input.unitId};
}

QJsonObject ChecklistReportStep(const ChecklistCheckItemInfo &item, const ChecklistStepInfo &step, int index)
{
    QJsonObject object;
    object.insert(QStringLiteral("Index"), index);
    object.insert(QStringLiteral("Type"), item.type);
    object.insert(QStringLiteral("Title"), item.name);
    object.insert(QStringLiteral("Comment"), step.comment);
    // Stays empty for a step without a time, and also when the text does not fit the pattern,
    // since an invalid QDateTime formats to an empty string.
    QString timestamp;
    if (!step.timeText.isEmpty()) {
        const QDateTime time =
            QDateTime::fromString(step.timeText, QCoreApplication::translate("ChecklistPrivate", "MM/dd/yyyy hh:mm:ss"));
        timestamp = time.toString(QCoreApplication::translate("ChecklistPrivate", "yyyy/MM/dd hh:mm:ss"));
    }
    object.insert(QStringLiteral("Timestamp"), timestamp);
    const int kind = ChecklistStepKind(item.type);
    if (kind == ChecklistStepInfo::Dropdown || kind == ChecklistStepInfo::MultiDropdown) {
        QJsonArray options;
        for (const ChecklistIdNameInfo &option : item.option_arr)
            options.append(option.name);
        object.insert(QStringLiteral("Items"), options);
    }
    switch (kind) {
    case ChecklistStepInfo::Checkbox:
        object.insert(QStringLiteral("Value"), step.checked ? 1 : 0);
        break;
    case ChecklistStepInfo::Textbox:
    case ChecklistStepInfo::Dropdown:
        object.insert(QStringLiteral("Value"), step.text);
        break;
    case ChecklistStepInfo::Header:
        object.insert(QStringLiteral("Value"), QString());
        break;
    case ChecklistStepInfo::MultiDropdown: {
        // Walking the options instead of the chosen texts gives the value the options' order and
        // drops choices that are not among them. With options A, B, C, a text holding C then A
        // yields ["A", "C"].
        const QStringList chosen = step.text.split(kChecklistOptionSeparator);
        QJsonArray value;
        for (const ChecklistIdNameInfo &option : item.option_arr)
            if (chosen.contains(option.name))
                value.append(option.name);
        object.insert(QStringLiteral("Value"), value);
        break;
    }
    default: // a kind this client does not know has no value
        break;
    }
    return object;
}
