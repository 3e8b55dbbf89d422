#pragma once

#include "tl_tip_records.h"

#include <QByteArray>

// Serves DownloadTipAttachFile and GetTipAttachFilePath.
QByteArray &encodeBllDownloadTipAttachFileStructIn(QByteArray &out, const BllDownloadTipAttachFileStructIn &in);
QByteArray &encodeBllGetTipFilePathStructIn(QByteArray &out, const BllGetTipFilePathStructIn &in);
QByteArray &encodeBllGetTipTemplatePreviewFilePathStructIn(QByteArray &out, const BllGetTipTemplatePreviewFilePathStructIn &in);
QByteArray &encodeBllReportDetailsReqStructIn(QByteArray &out, const BllReportDetailsReqStructIn &in);
QByteArray &encodeBllSetUnReadTipStateStructIn(QByteArray &out, const BllSetUnReadTipStateStructIn &in);
QByteArray &encodeBllTipDeleteStructIn(QByteArray &out, const BllTipDeleteStructIn &in);
QByteArray &encodeBllTipProcessInfoStructIn(QByteArray &out, const BllTipProcessInfoStructIn &in);
// Serves TipClose and TipProcess.
QByteArray &encodeBllTipCloseStructIn(QByteArray &out, const BllTipCloseStructIn &in);
QByteArray &encodeBllTipForwardStructIn(QByteArray &out, const BllTipForwardStructIn &in);
QByteArray &encodeBllTipReportStructIn(QByteArray &out, const BllTipReportStructIn &in);
