#include "tl_channel_forward_group.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_channel_forward_group_item.h"
#include "tl_character_filter.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_edit.h"
#include "tl_text_helpers.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

TLChannelForwardGroup::TLChannelForwardGroup(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , no_result_label_(new BasicDpiAwareWidget<QLabel>(tr("No result found.")))
    , scroll_area_(new BasicDpiAwareWidget<QScrollArea>(GetContentWidget()))
    , send_button_(new BasicButton(tr("Send"), 0, 4, GetContentWidget()))
    , comment_edit_(new TLTextEdit(GetContentWidget()))
    , search_box_(new TLSubscribeSearchingUI(GetContentWidget()))
    , list_layout_(new BasicDpiAwareLayout<QVBoxLayout>())
{
    const double s = dpi_scale_;
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Forward to"));
    SetFrameFixedSize(450, 600);
    send_button_->SetEnabled(false);

    auto *listContent = new QWidget(scroll_area_);
    listContent->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *contentLayout = new QVBoxLayout(listContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(list_layout_);
    contentLayout->addStretch(2);
    list_layout_->SetScaledContentsMargins(5, 0, 5, 0);
    list_layout_->setSpacing(0);
    no_result_label_->setParent(listContent);
    no_result_label_->setFixedHeight(ScaleTruncated(35, s));
    QFont labelFont(font());
    labelFont.setPixelSize(ScaleTruncated(14, s));
    no_result_label_->setFont(labelFont);
    no_result_label_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    no_result_label_->hide();
    list_layout_->addWidget(no_result_label_, 0, Qt::AlignHCenter);

    scroll_area_->setWidget(listContent);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setStyleSheet(QStringLiteral("border: none;"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    comment_edit_->setFont(labelFont);
    comment_edit_->SetMaxLength(200);
    comment_edit_->setPlaceholderText(tr("Please enter comments"));
    comment_edit_->setFixedHeight(ScaleTruncated(150, s));
    comment_edit_->hide();
    comment_edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    comment_edit_->installEventFilter(this);

    search_box_->SetScaledContentsMargins(10, 0, 10, 0);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(20, 5, 20, 10);
    layout->addWidget(search_box_, 0, Qt::AlignTop);
    layout->addSpacing(ScaleTruncated(2, s));
    layout->addWidget(scroll_area_);
    layout->addWidget(comment_edit_);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addWidget(send_button_, 0, Qt::AlignHCenter);

    connect(this, &BasicWidget::CloseWnd, this, &TLChannelForwardGroup::onCancel);
    connect(send_button_, &QPushButton::clicked, this, &TLChannelForwardGroup::onSendInfo);
    connect(comment_edit_, &QTextEdit::textChanged, this, &TLChannelForwardGroup::onTextChanged);
    connect(search_box_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLChannelForwardGroup::onSearchingInfo);
}

TLChannelForwardGroup::~TLChannelForwardGroup() = default;

void TLChannelForwardGroup::SetForwardMode(quint8 mode)
{
    forward_mode_ = mode;
}

void TLChannelForwardGroup::onGetNoticeForwardList()
{
    QList<AllGroupInfo> groups;
    BLLController *controller = BLLController::GetInstance();
    controller->BllGetAllGroupList(&groups);
    for (const AllGroupInfo &group : qAsConst(groups)) {
        MessageGroupStateInfoStruct state;
        controller->BllGetNoticeGroupStateInfo(quint64(group.group_id), &state);
        if (state.extended_group_type == 1)
            continue;
        if (state.role_type == 0 && state.group_subtype == 9)
            continue;
        AddRow(group);
    }
    // Only the final order can be seen, so the rows are sorted once.
    SortRows();
}

void TLChannelForwardGroup::AddRow(const AllGroupInfo &group)
{
    const qulonglong id = qulonglong(group.group_id);
    if (rows_.contains(id))
        return;
    auto *row = new TLChannelForwardGroupItem(this);
    connect(row->RadioButton(), &QRadioButton::clicked, this, &TLChannelForwardGroup::onCheckBox);
    if (group.group_subtype == 8)
        row->SetIcon(QStringLiteral(":/platform/group_icon_circle.png"));
    else if (group.vip_logo_path.isEmpty())
        row->SetIcon(QStringLiteral(":/platform/group_icon_default.png"));
    else
        row->SetIcon(group.vip_logo_path);
    QLabel *label = row->NameLabel();
    row->SetName(ElideTextToWidth(group.group_name, label->width(), label->font()));
    SetRichTextToolTip(label, group.group_name);
    row->SetGroup(id, group.group_subtype, group.group_name, group.vip_id, group.vip_logo_path,
                  group.extended_group_type);
    list_layout_->addWidget(row);
    rows_.insert(id, row);
}

QList<TLChannelForwardGroupItem *> TLChannelForwardGroup::Rows() const
{
    return OrderedRows(false);
}

QList<TLChannelForwardGroupItem *> TLChannelForwardGroup::OrderedRows(bool visibleOnly) const
{
    QList<TLChannelForwardGroupItem *> rows;
    for (int index = 0; index < list_layout_->count(); ++index) {
        auto *row = qobject_cast<TLChannelForwardGroupItem *>(list_layout_->itemAt(index)->widget());
        if (row && (!visibleOnly || !row->isHidden()))
            rows << row;
    }
    return rows;
}

void TLChannelForwardGroup::SortRows()
{
    QList<TLChannelForwardGroupItem *> rows = OrderedRows(false);
    for (TLChannelForwardGroupItem *row : qAsConst(rows))
        list_layout_->removeWidget(row);
    std::sort(rows.begin(), rows.end(), [](const TLChannelForwardGroupItem *a, const TLChannelForwardGroupItem *b) {
        return a->SortKey() < b->SortKey();
    });
    for (TLChannelForwardGroupItem *row : qAsConst(rows))
        list_layout_->addWidget(row);
}

void TLChannelForwardGroup::onCheckBox(bool checked)
{
    if (!checked) {
        send_button_->SetEnabled(false);
        comment_edit_->hide();
        return;
    }
    if (forward_mode_ == 0)
        comment_edit_->show();
    send_button_->SetEnabled(true);
    // The rows have parents of their own, so the picker keeps one chosen.
    for (TLChannelForwardGroupItem *row : qAsConst(rows_)) {
        if (row->RadioButton() != sender())
            row->RadioButton()->setChecked(false);
    }
    QTimer::singleShot(10, this, &TLChannelForwardGroup::onShowCheckItem);
}

void TLChannelForwardGroup::onShowCheckItem()
{
    const QList<TLChannelForwardGroupItem *> visible = OrderedRows(true);
    if (visible.isEmpty())
        return;
    int position = 0;
    for (int index = 0; index < visible.size(); ++index) {
        if (visible.at(index)->RadioButton()->isChecked()) {
            position = index;
            break;
        }
    }
    QScrollBar *bar = scroll_area_->verticalScrollBar();
    bar->setValue(static_cast<int>((position + 0.5) * bar->maximum() / visible.size()));
}

void TLChannelForwardGroup::onSearchingInfo(QString searched_text)
{
    no_result_label_->hide();
    if (searched_text.isEmpty()) {
        for (TLChannelForwardGroupItem *row : qAsConst(rows_)) {
            row->show();
            row->RestoreName();
        }
        onShowCheckItem();
        return;
    }
    bool matched = false;
    for (TLChannelForwardGroupItem *row : qAsConst(rows_))
        matched = row->MatchSearch(searched_text) || matched;
    if (!matched)
        no_result_label_->show();
}

bool TLChannelForwardGroup::isEmojiCharacter(QChar codePoint)
{
    return IsFilteredSymbol(codePoint) || codePoint == QLatin1Char('\n');
}

void TLChannelForwardGroup::onTextChanged()
{
    const QString text = comment_edit_->toPlainText();
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isEmojiCharacter(c))
            kept.append(c);
    }
    if (kept.size() == text.size())
        return;
    // Every such character goes in one pass; one per change signal would
    // recurse once per character.
    const QSignalBlocker blocker(comment_edit_);
    comment_edit_->setPlainText(kept);
    comment_edit_->moveCursor(QTextCursor::End);
}

bool TLChannelForwardGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == comment_edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return BasicWidget::eventFilter(watched, event);
}

void TLChannelForwardGroup::onSendInfo()
{
    close();
    TLChannelForwardGroupItem *chosen = nullptr;
    for (TLChannelForwardGroupItem *row : qAsConst(rows_)) {
        if (row->RadioButton()->isChecked()) {
            chosen = row;
            break;
        }
    }
    if (chosen && chosen->group_id != 0) {
        const QString comment = forward_mode_ == 0 ? comment_edit_->toPlainText().trimmed() : QString();
        QList<AllGroupInfo> groups;
        BLLController::GetInstance()->BllGetAllGroupList(&groups);
        const bool stillThere = std::any_of(groups.cbegin(), groups.cend(), [chosen](const AllGroupInfo &group) {
            return qulonglong(group.group_id) == chosen->group_id;
        });
        if (stillThere) {
            TL_LOG_INFO << "forward to group" << chosen->group_id;
            emit SigSendInfo(chosen->group_id, comment);
        } else {
            TL_LOG_INFO << "the chosen group is gone" << chosen->group_id;
        }
    }
    deleteLater();
}

void TLChannelForwardGroup::onCancel()
{
    close();
    deleteLater();
}
