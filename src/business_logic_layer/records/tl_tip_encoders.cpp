#include "tl_tip_encoders.h"

#include "tl_json_encoding.h"

namespace {

using Attributes = QList<QPair<QString, QString>>;

// The form's attribute key begins with a blank, as the service reads it.
void writeAttributes(TLJsonObjectWriter &w, const Attributes &attributes)
{
    w.objects(" attribute", attributes, [](TLJsonObjectWriter &pair, const QPair<QString, QString> &attribute) {
        pair.text("key", attribute.first);
        pair.text("value", attribute.second);
    });
}

// A node; nameKey names the key its node_name goes under, or none.
void writeNode(TLJsonObjectWriter &w, const TipReportNodeInfo &node, const char *nameKey)
{
    w.number("seq", node.seq);
    if (nameKey)
        w.text(nameKey, node.node_name);
    writeAttributes(w, node.attribute);
}

void writeGroup(TLJsonObjectWriter &w, const TipReportNodeGroupInfo &group, const char *itemNameKey)
{
    w.number("seq", group.seq);
    writeAttributes(w, group.attribute);
    w.objects("item", group.item, [&](TLJsonObjectWriter &e, const TipReportNodeInfo &node) { writeNode(e, node, itemNameKey); });
}

void writeNodesIfAny(TLJsonObjectWriter &w, const char *key, const QList<TipReportNodeInfo> &nodes)
{
    if (!nodes.isEmpty())
        w.objects(key, nodes, [](TLJsonObjectWriter &e, const TipReportNodeInfo &node) { writeNode(e, node, nullptr); });
}

void writeGroupsIfAny(TLJsonObjectWriter &w, const char *key, const QList<TipReportNodeGroupInfo> &groups, const char *itemNameKey)
{
    if (!groups.isEmpty())
        w.objects(key, groups, [&](TLJsonObjectWriter &e, const TipReportNodeGroupInfo &group) { writeGroup(e, group, itemNameKey); });
}

void writeForm(TLJsonObjectWriter &w, const BllTipReportStructIn &in)
{
    w.number("seq_number", in.seq_number);
    if (in.has_title)
        w.object("Title", [&](TLJsonObjectWriter &title) { writeNode(title, in.Title, nullptr); });
    writeGroupsIfAny(w, "Choice", in.Choice, nullptr);
    writeNodesIfAny(w, "location", in.location);
    writeNodesIfAny(w, "Time", in.Time);
    writeNodesIfAny(w, "Textbox", in.Textbox);
    writeGroupsIfAny(w, "Text", in.Text, "node_name");
    if (!in.MultimediaArr.isEmpty()) {
        w.objects("MultimediaArr", in.MultimediaArr, [](TLJsonObjectWriter &wrapper, const TipReportNodeGroupInfo &group) {
            wrapper.object("Multimedia", [&](TLJsonObjectWriter &e) { writeGroup(e, group, "type"); });
        });
    }
    if (in.has_tip_annex) {
        w.object("tip_annex", [&](TLJsonObjectWriter &annex) {
            annex.number("seq", in.tip_annex.seq);
            writeAttributes(annex, in.tip_annex.attribute);
            annex.texts("item", in.tip_annex.item);
        });
    }
}

// What a close, a comment and a forward share.
template <typename Handling>
void writeHandling(TLJsonObjectWriter &w, const Handling &in)
{
    w.number("group_id", in.group_id);
    w.text("msg", in.msg);
    w.number("sender_type", in.sender_type);
    w.text("sender_name", in.sender_name);
    w.number("tip_id", in.tip_id);
    w.text("tip_type", in.tip_type);
    w.text("comments", in.comments);
    w.number("process_time", in.process_time);
}

} // namespace

QByteArray &encodeBllDownloadTipAttachFileStructIn(QByteArray &out, const BllDownloadTipAttachFileStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("tip_id", in.tip_id);
        w.text("url", in.url);
        w.text("file_name", in.file_name);
    });
}

QByteArray &encodeBllGetTipFilePathStructIn(QByteArray &out, const BllGetTipFilePathStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("tip_id", in.tip_id);
        w.text("url", in.url);
    });
}

QByteArray &encodeBllGetTipTemplatePreviewFilePathStructIn(QByteArray &out, const BllGetTipTemplatePreviewFilePathStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("vip_id", in.vip_id);
        w.text("report_file_name", in.report_file_name);
        w.number("timestamp", in.timestamp);
        w.text("url", in.url);
    });
}

QByteArray &encodeBllReportDetailsReqStructIn(QByteArray &out, const BllReportDetailsReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("report_id", in.report_id);
    });
}

QByteArray &encodeBllSetUnReadTipStateStructIn(QByteArray &out, const BllSetUnReadTipStateStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("tip_id", in.tip_id);
        w.number("tip_state", in.tip_state);
    });
}

QByteArray &encodeBllTipDeleteStructIn(QByteArray &out, const BllTipDeleteStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.numbers("delete_tip", in.delete_tip);
    });
}

QByteArray &encodeBllTipProcessInfoStructIn(QByteArray &out, const BllTipProcessInfoStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("tip_id", in.tip_id);
        w.number("group_id", in.group_id);
    });
}

QByteArray &encodeBllTipCloseStructIn(QByteArray &out, const BllTipCloseStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { writeHandling(w, in); });
}

QByteArray &encodeBllTipForwardStructIn(QByteArray &out, const BllTipForwardStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeHandling(w, in);
        w.text("tip_send_name", in.tip_send_name);
        w.number("src_group_id", in.src_group_id);
        w.number("dst_group_id", in.dst_group_id);
        w.text("dst_group_name", in.dst_group_name);
    });
}

QByteArray &encodeBllTipReportStructIn(QByteArray &out, const BllTipReportStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.text("sender_name", in.sender_name);
        w.number("sender_type", in.sender_type);
        w.number("anonymous_report", in.anonymous_report);
        w.number("tip_id", in.tip_id);
        w.text("tip_type", in.tip_type);
        if (in.check_in_report_id != 0) {
            w.object("check_in_attach_json", [&](TLJsonObjectWriter &checkIn) {
                checkIn.number("check_in_id", in.check_in_id);
                checkIn.number("check_in_option_id", in.check_in_option_id);
                checkIn.number("check_in_report_id", in.check_in_report_id);
            });
        }
        w.object("tip_xml_content", [&](TLJsonObjectWriter &form) { writeForm(form, in); });
    });
}
