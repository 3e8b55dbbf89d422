/*
 * Adds a report's stored files to the attachment list it inherits. The stored files wait in
 * child_files until onTimer turns each into a row, and taking a row out moves its address to
 * removed_urls. The ids and read_only must be set before onTimer runs, because each row takes them
 * over when it is built. Adding a new file first passes a check that counts new and stored rows
 * together.
 */
#include "tl_taskm_preview_attachment.h"

#include "message/tl_report_tip_attachment.h"
#include "tl_message_boxes.h"
#include "report_form/tl_report_xml.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The message in onAddFileChecked spells this number out, so the two must change together.
constexpr int kMaxAttachments = 32;

} // namespace

TLTaskmPrevieAttachmentItem::TLTaskmPrevieAttachmentItem(QWidget *parent, TLReportTipPrevieAttachmentItem *row,
                                                         bool removable)
    : BasicDpiAwareWidget<QWidget>(parent)
    , file(row)
    , delete_button(new BasicDpiAwareWidget<QPushButton>(this))
{
    // Reparenting ties the file row's lifetime to this item, which deletes it along with its other
    // children.
    file->setParent(this);
    delete_button->setObjectName(QStringLiteral("close_group_icon"));
    delete_button->SetScaledFixedSize(18, 18);
    delete_button->setFocusPolicy(Qt::NoFocus);
    delete_button->setFlat(true);
    delete_button->setCursor(Qt::PointingHandCursor);
    delete_button->setVisible(removable);
    auto *row_layout = new QHBoxLayout(this);
    row_layout->setContentsMargins(0, 0, 0, 0);
    row_layout->setSpacing(0);
    row_layout->addWidget(file, 1);
    row_layout->addWidget(delete_button, 0, Qt::AlignVCenter);
    connect(delete_button, &QPushButton::clicked, this, &TLTaskmPrevieAttachmentItem::SigDeleteFile);
}

TLTaskmPrevieAttachmentItem::~TLTaskmPrevieAttachmentItem() = default;

TLTaskmPrevieAttachment::TLTaskmPrevieAttachment(QWidget *parent)
    : TLReportPrevieAttachment(parent)
{
    // Stored files count towards the limit too.
    disconnect(add_button, &QPushButton::clicked, this, &TLReportPrevieAttachment::onAddFile);
    // This takes the place of the base class's connection; with both in place, one click would
    // also add a file without the check.
    connect(add_button, &QPushButton::clicked, this, &TLTaskmPrevieAttachment::onAddFileChecked);
}

TLTaskmPrevieAttachment::~TLTaskmPrevieAttachment() = default;

void TLTaskmPrevieAttachment::onAddFileChecked()
{
    // With 30 new and 2 stored rows the sum is 32 and the click is refused; at 31 it goes on to
    // onAddFile.
    if (editable && rows.size() + stored_rows.size() >= kMaxAttachments) {
        ShowMessageBox(tr("Notification"), tr(" Sorry, the number of attachments cannot exceed 32."));
        return;
    }
    onAddFile();
}

void TLTaskmPrevieAttachment::onTimer()
{
    // The list is copied and emptied first, so a second call does not add the same files again.
    const QList<ReportAttributes> pending = child_files;
    child_files.clear();
    for (const ReportAttributes &file : pending)
        onAddUrlFile(FirstAttribute(file, QStringLiteral("value")), FirstAttribute(file, QStringLiteral("name")),
                     FirstAttribute(file, QStringLiteral("length")).toLongLong());
}

void TLTaskmPrevieAttachment::onAddUrlFile(const QString &url, const QString &name, qint64 length)
{
    ReportAttachmentContext context;
    context.mode = 1;
    context.group_id = group_id;
    context.taskm_id = taskm_id;
    context.task_id = task_id;
    ReportFileEntry entry;
    entry.value = url;
    entry.name = name;
    // A length that is missing or not a number arrives as 0, and a negative one is raised to 0.
    entry.length = QString::number(qMax<qint64>(0, length));
    auto *file = new TLReportTipPrevieAttachmentItem(this, entry, context, LookUpReportFile(entry, context));
    // Whether the row can be removed is settled here; changing read_only later does not alter rows
    // already built.
    auto *row = new TLTaskmPrevieAttachmentItem(this, file, !read_only);
    connect(row, &TLTaskmPrevieAttachmentItem::SigDeleteFile, this, &TLTaskmPrevieAttachment::onDeletStoredItem);
    row_layout->addWidget(row);
    stored_rows.append(row);
}

void TLTaskmPrevieAttachment::onDeletStoredItem()
{
    // The signal has no argument, so the row to remove is its sender.
    auto *row = qobject_cast<TLTaskmPrevieAttachmentItem *>(sender());
    if (!row)
        return;
    if (!row->file->entry.value.isEmpty())
        removed_urls.append(row->file->entry.value);
    row_layout->removeWidget(row);
    // Leaving this list also frees a place under the attachment limit.
    stored_rows.removeOne(row);
    row->hide();
    // This slot runs inside a signal of the row itself, so the row is hidden now and deleted once
    // control is back in the event loop.
    row->deleteLater();
}
