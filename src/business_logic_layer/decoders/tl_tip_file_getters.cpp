#include "tl_tip_file_getters.h"

#include "tl_list_getters.h"

namespace {

// A file's text (its path or its content) and its status, each taken only as
// its own JSON type.
template <typename FileRecord>
bool decodeDirectFile(const char *json, FileRecord *out, const char *textKey, QString FileRecord::*text)
{
    return decodeJsonObject(json, out, [&](const TLJsonReader &r, FileRecord *o) {
        o->*text = r.jsonString(textKey);
        o->file_status = r.jsonInt("file_status");
    });
}

} // namespace

bool decodeBllGetTipTemplateFileNameStructOut(const char *json, QList<TipTemplateFileName> *out)
{
    return decodeListReply(json, out, "file_arr", ListKey::AnyValue, [](const TLJsonReader &r, TipTemplateFileName *file) {
        file->vip_id = r.toString("vip_id");
        file->report_file_name = r.toString("report_file_name");
        file->timestamp = r.toLongLong("timestamp");
        file->tip_tpl_type = r.toUInt8("tip_tpl_type");
        file->url = r.toString("url");
    });
}

bool decodeBllGetTipTemplatePreviewFilePathStructOut(const char *json, BllGetTipTemplatePreviewFilePathStructOut *out)
{
    return decodeDirectFile(json, out, "file_path", &BllGetTipTemplatePreviewFilePathStructOut::file_path);
}

bool decodeBllGetTipFileContentStructOut(const char *json, BllGetTipFileContentStructOut *out)
{
    return decodeDirectFile(json, out, "file_content", &BllGetTipFileContentStructOut::file_content);
}

bool decodeBllGetTaskMReportAttachFilePathStructOut(const char *json, BllGetTaskMReportAttachFilePathStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetTaskMReportAttachFilePathStructOut *o) {
        o->file_path = r.toString("file_path");
        o->file_status = r.toInt("file_status");
    });
}

bool decodeTipReportAttachFileCachePath(const char *json, QString *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, QString *path) { *path = r.toString("file_path"); });
}
