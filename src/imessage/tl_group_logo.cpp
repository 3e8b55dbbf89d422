#include "tl_group_logo.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

#include <QDir>
#include <QFileInfo>

QString GroupLogoFile(const QString &path)
{
    if (path.trimmed().isEmpty())
        return QString();
    QString folder;
    BLLController::GetInstance()->BllGetCacheFolderPath(&folder);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonical.isEmpty() || !file.isFile() || file.size() <= 0
        || !canonical.startsWith(canonicalFolder + QLatin1Char('/'))) {
        TL_LOG_INFO << "logo outside the library's folder or empty, built-in icon used.";
        return QString();
    }
    return canonical;
}

QString AssessmentOrDefaultGroupIcon(const MessageGroupStateInfoStruct &state)
{
    if (state.threat_assessment_switch)
        return QStringLiteral(":/message/assess_threat.png");
    if (state.site_assessment_switch)
        return QStringLiteral(":/message/site_assessment.png");
    return QStringLiteral(":/platform/group_icon_default.png");
}
