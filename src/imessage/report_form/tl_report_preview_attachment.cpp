/*
 * Lets the user attach files to a report form and lists them as rows that can be opened or
 * removed. onAddFile leads the whole path: it asks for a file, drops an empty or repeated choice,
 * has MayAttach check the rest, then builds a row and puts it both in row_layout and in rows.
 * Those two must change together, as they do again in onDeletItem when a row sends SigDeleteFile.
 * A row holds the path and not the contents, so the file can change or vanish after it was
 * attached.
 */
#include "tl_report_preview_attachment.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_file_opener.h"
#include "tl_label.h"
#include "tl_last_file_folder.h"
#include "tl_message_boxes.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"
#include "tl_unreadable_file_text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMaxAttachments = 32;
constexpr qint64 kMaxAttachmentBytes = 8388608;

void Tell(const QString &text)
{
    ShowMessageBox(QObject::tr("Notification"), text);
}

// The font used to measure a name before it is cut. Its size is in real pixels because the widths
// passed along with it are scaled too: 14 becomes 21 at a scale of 1.5.
QFont NameFont()
{
    QFont font;
    font.setPixelSize(static_cast<int>(14 * GetDpiScaleFactor()));
    return font;
}

// Asks for one existing file and returns an empty path when the user cancels. exec runs an event
// loop of its own until the dialog ends, so other widgets can be deleted before this returns.
QString PickFile()
{
    // Nothing was picked yet, so the dialog starts on the desktop; later it starts in the folder
    // that onAddFile stored.
    if (LastFileFolder.isEmpty())
        LastFileFolder = QStringLiteral("%1/Desktop").arg(QDir::homePath());
    auto *dialog = new QFileDialog(nullptr, QObject::tr("Open File"), LastFileFolder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The size is settled first, because the centring below works from the dialog's own rect.
    dialog->adjustSize();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    dialog->move(area.center() - dialog->rect().center());
    QString path;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        path = dialog->selectedFiles().first();
    dialog->close();
    dialog->deleteLater();
    return path;
}

} // namespace

TLReportPrevieAttachmentItem::TLReportPrevieAttachmentItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(new TLLabel(this))
    , size_label(new TLLabel(this))
    , delete_button(new BasicDpiAwareWidget<QPushButton>(this))
{
    setFixedHeight(ScaleTruncated(50, dpi_scale_));
    setCursor(Qt::PointingHandCursor);

    auto *fileButton = new BasicDpiAwareWidget<QPushButton>(this);
    fileButton->setIcon(QIcon(QStringLiteral(":/message/file_flag.png")));
    fileButton->SetScaledFixedSize(20, 20);
    fileButton->SetScaledIconSize(QSize(20, 20));
    fileButton->setFlat(true);
    fileButton->setCursor(Qt::PointingHandCursor);
    QFont font = name_label->font();
    font.setPixelSize(14);
    for (TLLabel *text : {name_label, size_label}) {
        text->SetScaledFont(font);
        text->setFixedHeight(ScaleTruncated(21, dpi_scale_));
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A file name may hold markup characters; as plain text they are shown as they are.
        text->setTextFormat(Qt::PlainText);
    }
    name_label->setStyleSheet(QStringLiteral("color: rgb(102, 107, 113);"));
    name_label->setMaximumWidth(ScaleTruncated(450, dpi_scale_));
    size_label->setStyleSheet(QStringLiteral("color: rgb(177, 177, 177);"));
    size_label->setMaximumWidth(ScaleTruncated(80, dpi_scale_));
    delete_button->setObjectName(QStringLiteral("close_group_icon"));
    delete_button->SetScaledFixedSize(18, 18);
    delete_button->setFocusPolicy(Qt::NoFocus);
    delete_button->setFlat(true);
    delete_button->setCursor(Qt::PointingHandCursor);

    auto *fileColumn = new QVBoxLayout();
    fileColumn->addStretch();
    fileColumn->addWidget(fileButton);
    fileColumn->addStretch();
    auto *deleteColumn = new QVBoxLayout();
    deleteColumn->addStretch();
    deleteColumn->addWidget(delete_button);
    deleteColumn->addStretch();
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->addLayout(fileColumn);
    row->addSpacing(ScaleTruncated(12, dpi_scale_));
    row->addWidget(name_label, 0, Qt::AlignVCenter);
    row->addStretch();
    row->addWidget(size_label, 0, Qt::AlignVCenter);
    row->addSpacing(ScaleTruncated(5, dpi_scale_));
    row->addLayout(deleteColumn);
    auto *line = new BasicDpiAwareWidget<QWidget>(this);
    // At least one pixel, so that the separator does not vanish when the scaled height is
    // truncated to 0.
    line->setFixedHeight(std::max(1, ScaleTruncated(1, dpi_scale_)));
    line->setStyleSheet(QStringLiteral("background: rgb(218, 218, 218);"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
    column->addWidget(line);

    connect(fileButton, &QPushButton::clicked, this, &TLReportPrevieAttachmentItem::onViewFile);
    connect(name_label, &TLLabel::clicked, this, &TLReportPrevieAttachmentItem::onViewFile);
    connect(size_label, &TLLabel::clicked, this, &TLReportPrevieAttachmentItem::onViewFile);
    // The row does not remove itself: its owner also has to take it out of the layout and the
    // list.
    connect(delete_button, &QPushButton::clicked, this, &TLReportPrevieAttachmentItem::SigDeleteFile);
}

TLReportPrevieAttachmentItem::~TLReportPrevieAttachmentItem() = default;

// The path is checked again at each click, since the file may have been moved or deleted after it
// was attached. The second message needs both a failed open and a path that IsRunnableFile
// accepts.
void TLReportPrevieAttachmentItem::onViewFile()
{
    if (!QFileInfo::exists(path)) {
        Tell(tr("Sorry, the file does not exist."));
        return;
    }
    // A desktop with nothing to open it tells the user itself.
    if (!OpenChosenFile(QFileInfo(path).absoluteFilePath()) && IsRunnableFile(path))
        Tell(tr("Sorry, this file cannot be opened by Tolvaren."));
}

void TLReportPrevieAttachmentItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    onViewFile();
}

// Cuts the name afresh from the full `name`, so a row that grows shows more of it again. At scale
// 1 a width of 500 gives the label at most 395 pixels and the text 390, which leaves 5 spare.
// Below 110 the text width would be negative, so the label keeps what it had.
void TLReportPrevieAttachmentItem::resizeEvent(QResizeEvent *event)
{
    const double s = GetDpiScaleFactor();
    const int w = static_cast<int>(event->size().width() / s);
    if (w >= 110) {
        name_label->setMaximumWidth(static_cast<int>((w - 105) * name_label->GetDpiScale()));
        name_label->setText(ElideTextToWidth(name, static_cast<int>((w - 110) * s), NameFont()));
    }
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportPrevieAttachment::TLReportPrevieAttachment(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , row_layout(new QVBoxLayout())
    , label(NewReportFieldLabel(this))
    , add_button(new BasicDpiAwareWidget<QPushButton>(this))
{
    add_button->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
    add_button->setCursor(Qt::PointingHandCursor);
    add_button->setFocusPolicy(Qt::NoFocus);
    SetRichTextToolTip(add_button, tr("Add Attachment"));
    add_button->setStyleSheet(QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }")
                                  .arg(static_cast<int>(16 * GetDpiScaleFactor())));
    connect(add_button, &QPushButton::clicked, this, &TLReportPrevieAttachment::onAddFile);

    auto *top = new QHBoxLayout();
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(label);
    top->addSpacing(ScaleTruncated(5, dpi_scale_));
    top->addWidget(add_button);
    top->addStretch();
    row_layout->setSpacing(0);
    row_layout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addLayout(row_layout);
}

TLReportPrevieAttachment::~TLReportPrevieAttachment() = default;

// Picks the largest unit that the size reaches, in steps of 1024, with two decimals from KB
// upwards. 1023 gives "1023 B" and 8388608 gives "8.00 MB". The unit is chosen before rounding, so
// 1048575 gives "1024.00 KB".
QString TLReportPrevieAttachment::GetFileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1048576)
        return QStringLiteral("%1 KB").arg(QString::number(bytes / 1024.0, 'f', 2));
    if (bytes < 1073741824)
        return QStringLiteral("%1 MB").arg(QString::number(bytes / 1048576.0, 'f', 2));
    return QStringLiteral("%1 GB").arg(QString::number(bytes / 1073741824.0, 'f', 2));
}

// Runs the checks in order and stops at the first that fails, so the user sees one message. `size`
// is written only once the file could be opened; the caller may use it only when this returns
// true. The file is opened just to prove that it can be read, and closes when `file` goes out of
// scope.
bool TLReportPrevieAttachment::MayAttach(const QString &path, const QString &name, qint64 *size)
{
    if (path.size() >= 255) {
        Tell(tr("Sorry, the file name exceeded the maximum length."));
        return false;
    }
    QString cached;
    BLLController::GetInstance()->BllGetTipReportAttachFileCachePath(name, &cached);
    // The cache path must end in exactly the same name. If building that path altered a character,
    // the two differ and the file is refused. With no slash in the path, lastIndexOf gives -1 and
    // the whole text is compared.
    if (cached.mid(cached.lastIndexOf(QLatin1Char('/')) + 1) != name) {
        Tell(tr("Sorry, the file name contains unrecognized characters."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(UnreadableFileText());
        return false;
    }
    *size = file.size();
    // A file of exactly 8388608 bytes still passes; one byte more does not.
    if (*size > kMaxAttachmentBytes) {
        Tell(tr("Sorry, the size of file cannot exceed 8MB."));
        return false;
    }
    if (*size == 0) {
        Tell(tr("Sorry, the file you select cannot be empty."));
        return false;
    }
    return true;
}

void TLReportPrevieAttachment::onAddFile()
{
    // `editable` starts as false, so the button does nothing until the owner sets it.
    if (!editable)
        return;
    if (rows.size() >= kMaxAttachments) {
        Tell(tr(" Sorry, the number of attachments cannot exceed 32."));
        return;
    }
    // The form's page may go while the user chooses.
    const QPointer<TLReportPrevieAttachment> self(this);
    const QString path = PickFile();
    // `self` is tested before any member is touched, because the members are gone if the page was
    // deleted during the dialog.
    if (!self || path.trimmed().isEmpty())
        return;
    // The same path twice is dropped without a message. Only the full path counts, so files with
    // the same name from two folders can both be attached.
    for (const TLReportPrevieAttachmentItem *row : rows) {
        if (row->path == path)
            return;
    }
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    // Remembered before the checks, so the next dialog opens in this folder even when the file is
    // refused.
    LastFileFolder = path.left(slash);
    qint64 size = 0;
    if (!MayAttach(path, name, &size))
        return;

    auto *row = new TLReportPrevieAttachmentItem(this);
    connect(row, &TLReportPrevieAttachmentItem::SigDeleteFile, this, &TLReportPrevieAttachment::onDeletItem);
    // A first cut for a row that has no final width yet; its resizeEvent replaces the text from
    // row->name, which is why the full name is stored as well.
    row->name_label->setText(ElideTextToWidth(name, static_cast<int>(430 * GetDpiScaleFactor()), NameFont()));
    if (!name.isEmpty())
        SetRichTextToolTip(row->name_label, name);
    row->size_label->setText(GetFileSizeText(size));
    row->path = path;
    row->name = name;
    row->size = size;
    // The layout gets the new row at the top while `rows` gets it at the end, so an index in one
    // is not an index in the other.
    row_layout->insertWidget(0, row);
    rows.append(row);
}

// Works only as a slot, since it finds the row through sender(); a direct call finds none and
// returns. The row is still sending its signal at this point, so it is hidden at once and deleted
// later.
void TLReportPrevieAttachment::onDeletItem()
{
    auto *row = qobject_cast<TLReportPrevieAttachmentItem *>(sender());
    if (!row)
        return;
    row_layout->removeWidget(row);
    rows.removeOne(row);
    row->hide();
    row->deleteLater();
}

void TLReportPrevieAttachment::resizeEvent(QResizeEvent *event)
{
    // Unscaled width less 40, which leaves the caption room beside the add button: 600 pixels at a
    // scale of 1.5 give 400 - 40 = 360.
    const int room = static_cast<int>(event->size().width() / GetDpiScaleFactor()) - 40;
    FitReportCaption(label, room, room, 15);
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}
