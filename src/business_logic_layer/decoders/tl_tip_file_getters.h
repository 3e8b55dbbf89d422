#pragma once

#include "records/tl_tip_records.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Where the library keeps the documents of tips and reports: report
// templates, a tip's content and the attachments of tip and task reports.

struct BllGetTipTemplatePreviewFilePathStructOut
{
    QString file_path;
    int file_status = 0;
};

struct BllGetTipFileContentStructOut
{
    QString file_content;
    int file_status = 0;
};

struct BllGetTaskMReportAttachFilePathStructOut
{
    QString file_path;
    int file_status = 0;
};

Q_DECLARE_METATYPE(BllGetTipTemplatePreviewFilePathStructOut)
Q_DECLARE_METATYPE(BllGetTipFileContentStructOut)
Q_DECLARE_METATYPE(BllGetTaskMReportAttachFilePathStructOut)

// The report templates, ordinary or of one VIP, appended to the caller's list.
bool decodeBllGetTipTemplateFileNameStructOut(const char *json, QList<TipTemplateFileName> *out);
// These two take each value only as its own JSON type: a status sent as a
// string reads as 0.
bool decodeBllGetTipTemplatePreviewFilePathStructOut(const char *json, BllGetTipTemplatePreviewFilePathStructOut *out);
bool decodeBllGetTipFileContentStructOut(const char *json, BllGetTipFileContentStructOut *out);
bool decodeBllGetTaskMReportAttachFilePathStructOut(const char *json, BllGetTaskMReportAttachFilePathStructOut *out);
bool decodeTipReportAttachFileCachePath(const char *json, QString *out);
