/*
 * Decides which picture stands for a group: its own logo file if that can be used, else a built-in
 * icon chosen by its assessment switches.
 */
#include "tl_group_logo.h"

#include "bridge/tl_library_cache.h"
#include "tl_log_line.h"

#include <QFileInfo>

QString GroupLogoFile(const QString &path)
{
    if (path.trimmed().isEmpty())
        return QString();
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= 0 || !IsInLibraryCache(path)) {
        TL_LOG_INFO << "logo outside the library's folder or empty, built-in icon used.";
        return QString();
    }
    // The returned path has its symbolic links resolved and may differ from the one passed in.
    return file.canonicalFilePath();
}

QString AssessmentOrDefaultGroupIcon(const MessageGroupStateInfoStruct &state)
{
    // With both assessments on, the threat picture wins.
    if (state.threat_assessment_switch)
        return QStringLiteral(":/message/assess_threat.png");
    if (state.site_assessment_switch)
        return QStringLiteral(":/message/site_assessment.png");
    return QStringLiteral(":/platform/group_icon_default.png");
}
