/*
 * Shows the attached files of a submitted report as a column of rows under a caption.
 * AddAttachmentItem looks up a local copy of the file and builds a row around the result. A click
 * then goes through onShowFile, which opens the copy or asks the base class to download it. The
 * base class answers through DownloadStarted, ShowProgress and DownloadEnded, and these only
 * switch the row's widgets. The list's context has to be filled in before rows are added, because
 * each row keeps its own copy of it.
 */
#include "tl_report_tip_attachment.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_dpi_scale.h"
#include "tl_file_opener.h"
#include "tl_label.h"
#include "tl_message_download_progress_bar.h"
#include "report_form/tl_report_preview_attachment.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_field_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Least progress the bar is given while a download runs, so that it is visible from the start: 0
// and 2 are both drawn as 3, while 40 stays 40.
constexpr double kFloorPercent = 3;

// Used both for drawing the labels and for measuring the elided name; with two different fonts the
// cut would not match the drawn width. The cast drops the fraction: at scale 1.25, 17.5 becomes 17
// pixels.
QFont NameFont(double scale)
{
    QFont font;
    font.setPixelSize(static_cast<int>(14 * scale));
    return font;
}

// Takes w and h unscaled and uses them for both button and icon, so the icon fills the button. The
// parent owns the result.
BasicDpiAwareWidget<QPushButton> *NewIconButton(QWidget *parent, const char *icon, int w, int h)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->SetScaledFixedSize(w, h);
    button->SetScaledIconSize(QSize(w, h));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border:none;"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

TLLabel *NewRowLabel(QWidget *parent, const char *colour, int maximumWidth)
{
    auto *label = new TLLabel(parent);
    label->setFont(NameFont(label->GetDpiScale()));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    // A file name comes from the report, so markup in it must show as typed characters and not be
    // rendered.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(ScaleRounded(20, label->GetDpiScale()));
    label->setMaximumWidth(ScaleRounded(maximumWidth, label->GetDpiScale()));
    return label;
}

} // namespace

// Stacks a strip 47 high and one 3 high to fill the fixed height of 50. The widgets start as
// children of the item and move to the strip whose layout takes them. Sizes are unscaled numbers
// multiplied by the scale here.
TLReportTipPrevieAttachmentItem::TLReportTipPrevieAttachmentItem(QWidget *parent, const ReportFileEntry &fileEntry,
                                                                 const ReportAttachmentContext &fileContext,
                                                                 const QString &localPath)
    : TLReportTipFileWidget(parent, fileEntry, fileContext)
    , file_icon_button(NewIconButton(this, ":/message/file_flag.png", 20, 20))
    , name_label(NewRowLabel(this, "rgb(102, 107, 113)", 400))
    , size_label(NewRowLabel(this, "rgb(177, 177, 177)", 85))
    , busy_indicator(new BasicDpiAwareWidget<QLabel>(this))
    , busy_movie(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , download_button(NewIconButton(this, ":/message/down_file.png", 19, 14))
    , progress_bar(new TLMessageDownloadProgressBar(this))
    , spacer(new QWidget(this))
{
    const double s = GetDpiScale();
    setFixedHeight(ScaleRounded(50, s));
    busy_indicator->SetScaledFixedSize(20, 20);
    busy_movie->setScaledSize(QSize(ScaleRounded(20, s), ScaleRounded(20, s)));
    busy_indicator->setMovie(busy_movie);
    // The spinner and the download button sit side by side, and at most one is shown: the button
    // while there is something to fetch, the spinner during a download, neither once a local copy
    // is known.
    busy_indicator->hide();

    auto *row = new QWidget(this);
    row->setFixedHeight(ScaleRounded(47, s));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(file_icon_button);
    rowLayout->addSpacing(ScaleRounded(12, s));
    rowLayout->addWidget(name_label);
    rowLayout->addStretch();
    rowLayout->addWidget(size_label);
    rowLayout->addSpacing(ScaleRounded(5, s));
    rowLayout->addWidget(busy_indicator);
    rowLayout->addWidget(download_button);
    rowLayout->addSpacing(ScaleRounded(5, s));

    auto *lower = new QWidget(this);
    lower->setFixedHeight(ScaleRounded(3, s));
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);
    // The bar and the spacer have the same height and take turns being visible, so the separator
    // below them doesn't move when a download starts or ends.
    progress_bar->setFixedHeight(ScaleRounded(2, s));
    progress_bar->hide();
    spacer->setFixedHeight(ScaleRounded(2, s));
    auto *separator = new QWidget(lower);
    separator->setFixedHeight(ScaleRounded(1, s));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background: rgb(218, 218, 218);"));
    lowerLayout->addWidget(progress_bar);
    lowerLayout->addWidget(spacer);
    lowerLayout->addWidget(separator);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(row);
    column->addWidget(lower);

    // The text is cut to 385 inside a label of at most 400; resizeEvent later fits both to the
    // real width. The tool tip keeps the full name.
    name_label->setText(ElideTextToWidth(entry.name, static_cast<int>(385 * s), NameFont(s)));
    SetRichTextToolTip(name_label, entry.name);
    size_label->setText(TLReportTipPrevieAttachment::FormatFileSize(entry.length));
    // A path given here means LookUpReportFile found a copy, so there is nothing to download and
    // the first click opens it.
    if (!localPath.isEmpty()) {
        local_path = localPath;
        download_button->hide();
    }

    connect(name_label, &TLLabel::clicked, this, &TLReportTipPrevieAttachmentItem::onShowFile);
    connect(size_label, &TLLabel::clicked, this, &TLReportTipPrevieAttachmentItem::onShowFile);
    connect(file_icon_button, &QPushButton::clicked, this, &TLReportTipPrevieAttachmentItem::onShowFile);
    connect(download_button, &QPushButton::clicked, this, &TLReportTipPrevieAttachmentItem::onDownloadFile);
}

TLReportTipPrevieAttachmentItem::~TLReportTipPrevieAttachmentItem() = default;

// Checks the disk at the time of the click, since the copy may have gone since it was looked up;
// in that case the file is downloaded again. The download doesn't open the file when it ends, so
// that takes another click.
void TLReportTipPrevieAttachmentItem::onShowFile()
{
    if (!local_path.isEmpty() && QFileInfo(local_path).isFile()) {
        OpenReportFile(local_path);
        return;
    }
    // While a download runs, a click does nothing. StartDownload would refuse too, but it tests
    // the connection first and could show its message box.
    if (pending_id == 0)
        onDownloadFile();
}

void TLReportTipPrevieAttachmentItem::onDownloadFile()
{
    StartDownload();
}

// Once the path is forgotten the button has to come back, as DownloadEnded leaves it hidden after
// a success.
void TLReportTipPrevieAttachmentItem::onDeleteFile()
{
    RemoveLocalCopy();
    download_button->show();
}

// Called by StartDownload once the library has accepted the request, so a refused request leaves
// the row unchanged.
void TLReportTipPrevieAttachmentItem::DownloadStarted()
{
    download_button->hide();
    spacer->hide();
    progress_bar->SetProgress(kFloorPercent);
    progress_bar->show();
    busy_indicator->show();
    busy_movie->start();
}

void TLReportTipPrevieAttachmentItem::ShowProgress(double percentage)
{
    progress_bar->SetProgress(qMax(kFloorPercent, percentage));
}

void TLReportTipPrevieAttachmentItem::DownloadEnded(bool succeeded)
{
    // DownloadEnded also runs when the library reports success but the path is refused; the button
    // then returns for another try. On success local_path is already set, and the next click opens
    // the file.
    progress_bar->hide();
    progress_bar->SetProgress(0);
    spacer->show();
    busy_indicator->hide();
    busy_movie->stop();
    if (!succeeded)
        download_button->show();
}

// Cuts the name anew from entry.name and not from the label's text, so that a wider row gets back
// characters cut earlier. At scale 1 a width of 500 gives a label of at most 350 and a text of
// 345.
void TLReportTipPrevieAttachmentItem::resizeEvent(QResizeEvent *event)
{
    TLReportTipFileWidget::resizeEvent(event);
    const double s = GetDpiScale();
    const int w = static_cast<int>(event->size().width() / s);
    // Below 155 the text width would be negative, so the last text and limit stay.
    if (w < 155)
        return;
    name_label->setMaximumWidth(static_cast<int>((w - 150) * s));
    name_label->setText(ElideTextToWidth(entry.name, static_cast<int>((w - 155) * s), NameFont(s)));
}

TLReportTipPrevieAttachment::TLReportTipPrevieAttachment(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , layout(new QVBoxLayout(this))
    , title(NewReportFieldLabel(this))
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
}

TLReportTipPrevieAttachment::~TLReportTipPrevieAttachment() = default;

// Reads context at this moment, for the lookup and for the row; changing it later doesn't reach
// rows already added.
void TLReportTipPrevieAttachment::AddAttachmentItem(const ReportFileEntry &entry)
{
    auto *row = new TLReportTipPrevieAttachmentItem(this, entry, context, LookUpReportFile(entry, context));
    layout->addWidget(row);
    rows.append(row);
}

// toLongLong gives 0 for text it can't parse or a number beyond 64 bits, so "abc" and "-5" both
// show the size of 0 bytes.
QString TLReportTipPrevieAttachment::FormatFileSize(const QString &length)
{
    // A negative size is no size.
    return TLReportPrevieAttachment::GetFileSizeText(qMax<qint64>(0, length.toLongLong()));
}

void TLReportTipPrevieAttachment::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int w = static_cast<int>(event->size().width() / GetDpiScale());
    ReflowReportText(title, w);
    // Each row has a fixed width and wouldn't follow the list by itself. Setting it triggers the
    // row's own resizeEvent, which cuts the name again.
    for (TLReportTipPrevieAttachmentItem *row : rows)
        row->setFixedWidth(ScaleRounded(w, GetDpiScale()));
}
