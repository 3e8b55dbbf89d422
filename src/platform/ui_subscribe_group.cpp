/*
 * Runs a single dialog in which the user looks up a group by number, applies to join it and
 * cancels applications that are still waiting. BLLController takes the requests, and the answers
 * arrive later as signals. They are matched by sequence id: searches through m_searchSeqId,
 * applications through m_pendingSubscribe, cancels through m_pendingCancel. A search hit goes to
 * the front of m_found, Apply works on that front entry, and an accepted application moves from
 * m_found to m_entries, which describes the rows still listed. g_instance points to the open
 * dialog until it is closed or destroyed.
 */
#include "ui_subscribe_group.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace {

// Set by getInstance, and cleared by onCloseDlg or the destructor, whichever comes first.
UISubscribeGroup *g_instance = nullptr;

// For this result the dialog shows its own general failure text; an application that fails with
// another code shows the error_info of the answer instead.
constexpr int kLibraryFailure = 254;
const QString kSpinner = QStringLiteral(":/common/in_progress_circular_black.gif");

QFont PixelFont(const QFont &base, int pixels, double scale)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(pixels, scale));
    return font;
}

QString Elided(const QString &name, const QFont &base, double scale)
{
    // Width and font are scaled alike here, so the cut falls at about the same letter at every
    // DPI.
    return ElideTextToWidth(name, ScaleTruncated(310, scale), PixelFont(base, 12, scale));
}

} // namespace

UISubscribeGroup *UISubscribeGroup::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UISubscribeGroup::getInstance";
    // The parent counts only when the dialog is created; while one is open, the argument of a
    // later call is ignored.
    if (!g_instance)
        g_instance = new UISubscribeGroup(parent);
    g_instance->show();
    return g_instance;
}

bool UISubscribeGroup::HasInstance()
{
    return g_instance != nullptr;
}

// Gives an empty string for a status outside 1 to 3. In addSubscription the text goes only to the
// log, not into the row.
QString UISubscribeGroup::StatusText(int status)
{
    switch (status) {
    case 1:
        return tr("Activate Subscribing");
    case 2:
        return tr("In Subscribing");
    case 3:
        return tr("Refused");
    default:
        return QString();
    }
}

// Returns 0 for whatever cannot be a group: " 42 " gives 42, while "", "0" and "-5" give 0.
// Nineteen digits can still exceed qint64, so "9999999999999999999" fails to convert and also
// gives 0.
qint64 UISubscribeGroup::ParseGroupId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

UISubscribeGroup::UISubscribeGroup(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_idField(new TLLineEdit)
    , m_applyingMovie(new QMovie(kSpinner, QByteArray(), this))
    , m_searchingMovie(new QMovie(kSpinner, QByteArray(), this))
    , m_cancelMapper(new QSignalMapper(this))
{
    const double scale = GetDpiScale();
    SetTitle(tr("Subscribe"));
    HideMaxButton();
    SetTitleIconVisible(false);
    SetScaledFixedSize(460, 489);
    SetFrameContentsMargins(0, 0, 0, 0);
    SetScaledSpacing(0);
    const QFont small = PixelFont(font(), 12, scale);

    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                                ScaleTruncated(10, scale));

    // Search bar.
    auto *search = new BasicDpiAwareWidget<QWidget>(this);
    search->setFixedHeight(ScaleTruncated(30, scale));
    auto *overlay = new BasicOverlayLayout(search);
    overlay->setContentsMargins(0, 0, 0, 0);
    // The field was created without a parent in the initializer list; from here on the search bar
    // owns it.
    m_idField->setParent(search);
    m_idField->setFixedHeight(ScaleTruncated(30, scale));
    // The right margin of 20 keeps the digits from running under the 19 wide search button that
    // lies on top of the field.
    m_idField->setTextMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(20, scale), 0);
    // The largest qint64, 9223372036854775807, has 19 digits, so every valid id fits.
    m_idField->SetMaxLength(19, true);
    // The validator matches the whole text, so only digits can be typed. It also holds back
    // returnPressed while the field is empty.
    m_idField->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), m_idField));
    m_idField->setPlaceholderText(tr("Group ID or Circle ID"));
    m_idField->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);width: auto; height: auto;background-color: "
                                            "rgb(245, 245, 245);border-radius: %1px;")
                                 .arg(ScaleTruncated(15, scale)));
    auto *searchButton = new BasicDpiAwareWidget<QPushButton>(search);
    searchButton->setObjectName(QStringLiteral("search_bar_icon"));
    searchButton->SetScaledFixedSize(19, 19);
    searchButton->setFlat(true);
    searchButton->setCursor(Qt::PointingHandCursor);
    searchButton->setFocusPolicy(Qt::NoFocus);
    SetRichTextToolTip(searchButton, tr("Search"));
    overlay->addWidget(m_idField);
    overlay->addWidget(searchButton);
    overlay->setAlignment(searchButton, Qt::AlignRight | Qt::AlignVCenter);
    overlay->SetWidgetOffset(searchButton, -5);
    content->addWidget(search);

    // Result row.
    auto *result = new BasicDpiAwareWidget<QWidget>(this);
    auto *resultLayout = new QHBoxLayout(result);
    resultLayout->setContentsMargins(0, ScaleTruncated(10, scale), 0, 0);
    m_resultName = new QLabel(result);
    m_resultName->setTextFormat(Qt::PlainText);
    m_resultName->setFixedHeight(ScaleTruncated(20, scale));
    m_resultName->setFont(small);
    m_apply = new BasicButton(tr("Apply"), 0, 1, result);
    m_applying = new BasicDpiAwareWidget<QWidget>(result);
    auto *applyingLayout = new QHBoxLayout(m_applying);
    applyingLayout->setContentsMargins(0, 0, 0, 0);
    applyingLayout->setSpacing(ScaleTruncated(5, scale));
    auto *applyingSpinner = new QLabel(m_applying);
    applyingSpinner->setFixedSize(ScaleRounded(20, scale), ScaleRounded(20, scale));
    // Without a scaled size the movie would play at the size of its image file, whatever the size
    // of the label.
    m_applyingMovie->setScaledSize(applyingSpinner->size());
    applyingSpinner->setMovie(m_applyingMovie);
    auto *applyingText = new QLabel(tr("Applying..."), m_applying);
    applyingText->setFixedSize(ScaleRounded(70, scale), ScaleRounded(35, scale));
    applyingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyingText->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    applyingText->setFont(small);
    applyingLayout->addWidget(applyingSpinner);
    applyingLayout->addWidget(applyingText);
    resultLayout->addWidget(m_resultName);
    resultLayout->addStretch();
    resultLayout->addWidget(m_apply, 0, Qt::AlignRight);
    resultLayout->addWidget(m_applying, 0, Qt::AlignRight);
    // m_resultRow is the outer row with the separator line, so hiding it takes the line away too.
    // The same holds for the other rows made by separatedRow.
    m_resultRow = separatedRow(result);
    content->addWidget(m_resultRow);

    // No-result row.
    auto *noResult = new QLabel(tr("No result found, please check the ID you entered."), this);
    noResult->setFixedHeight(ScaleTruncated(20, scale));
    m_noResultRow = separatedRow(noResult);
    content->addWidget(m_noResultRow);

    // Searching row.
    auto *searching = new BasicDpiAwareWidget<QWidget>(this);
    auto *searchingLayout = new QHBoxLayout(searching);
    searchingLayout->setContentsMargins(0, ScaleTruncated(10, scale), 0, 0);
    searchingLayout->setSpacing(ScaleTruncated(5, scale));
    auto *searchingSpinner = new QLabel(searching);
    searchingSpinner->setFixedSize(ScaleRounded(20, scale), ScaleRounded(20, scale));
    m_searchingMovie->setScaledSize(searchingSpinner->size());
    searchingSpinner->setMovie(m_searchingMovie);
    auto *searchingText = new QLabel(tr("Searching..."), searching);
    searchingText->setFixedHeight(ScaleTruncated(20, scale));
    searchingLayout->addWidget(searchingSpinner);
    searchingLayout->addWidget(searchingText);
    searchingLayout->addStretch();
    m_searchingRow = separatedRow(searching);
    content->addWidget(m_searchingRow);
    content->addSpacing(ScaleTruncated(20, scale));

    // Subscriptions.
    auto *section = new QVBoxLayout;
    section->setSpacing(0);
    section->setContentsMargins(0, 0, 0, ScaleTruncated(20, scale));
    auto *headerText = new QLabel(tr("Waiting for Approval"), this);
    headerText->setFixedHeight(ScaleTruncated(20, scale));
    headerText->setStyleSheet(QStringLiteral("background-color: white;"));
    m_header = separatedRow(headerText);
    section->addWidget(m_header);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget(scroll);
    list->setStyleSheet(QStringLiteral("background-color: white;"));
    m_listLayout = new QVBoxLayout(list);
    m_listLayout->setSpacing(0);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    // Keeps a short list packed at the top instead of spreading its rows over the whole scroll
    // area.
    m_listLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(list);
    section->addWidget(scroll);
    content->addLayout(section);

    connect(this, &BasicDialog::CloseWnd, this, &UISubscribeGroup::onCloseDlg);
    connect(searchButton, &QPushButton::clicked, this, &UISubscribeGroup::onSearchingBarBtnClicked);
    connect(m_idField, &QLineEdit::returnPressed, this, &UISubscribeGroup::onSearchingBarBtnClicked);
    connect(m_idField, &QLineEdit::cursorPositionChanged, this, &UISubscribeGroup::onSearchingTextChanged);
    connect(m_apply, &QPushButton::clicked, this, &UISubscribeGroup::onApplyBtnClicked);
    // All Cancel buttons share this one connection: the mapper turns a click into the index that
    // makeSubscriptionRow assigned to the button.
    connect(m_cancelMapper, &QSignalMapper::mappedInt, this, &UISubscribeGroup::onSubscribeCancelBtnClicked);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackServiceSearchRes, this, &UISubscribeGroup::onSigCallbackServiceSearchRes);
    connect(controller, &BLLController::SigCallbackServiceSubscribRes, this,
            &UISubscribeGroup::onSigCallbackServiceSubscribRes);
    connect(controller, &BLLController::SigCallbackServiceSubscribDeleteRes, this,
            &UISubscribeGroup::onSigCallbackServiceSubscribDeleteRes);
    connect(controller, &BLLController::SigCallbackMyServiceListRes, this, &UISubscribeGroup::onSigCallbackMyServiceListRes);
    connect(controller, &BLLController::SigCallbackNoticeGroupModifyInfo, this,
            &UISubscribeGroup::onSigCallbackNoticeGroupModifyInfo);

    quint64 seq = 0;
    // Sent only after the signals are connected, so the answer cannot be missed. The sequence id
    // is not kept, because onSigCallbackMyServiceListRes does not compare it.
    controller->BllMyServiceList(&seq);
    // Child widgets appear together with the dialog unless they are hidden explicitly, so the
    // parts that depend on an answer start hidden, with both spinners stopped.
    setApplying(false);
    m_resultRow->hide();
    m_noResultRow->hide();
    setSearching(false);
    m_header->hide();
}

UISubscribeGroup::~UISubscribeGroup()
{
    // A closed dialog is deleted later, and getInstance may have created a new one by then. The
    // comparison keeps the old dialog from clearing the pointer to the new one.
    if (g_instance == this)
        g_instance = nullptr;
}

QWidget *UISubscribeGroup::ApplyButton() const
{
    return m_apply;
}

// Wraps content in a new row with a gap of 5 and a line of 2 below it, and makes the row its
// parent. Callers must show and hide the returned row, as hiding content alone would leave the
// line standing.
QWidget *UISubscribeGroup::separatedRow(QWidget *content)
{
    const double scale = GetDpiScale();
    auto *row = new BasicDpiAwareWidget<QWidget>(this);
    auto *layout = new QVBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(row);
    layout->addWidget(content);
    layout->addSpacing(ScaleTruncated(5, scale));
    auto *line = new QWidget(row);
    line->setFixedHeight(ScaleTruncated(2, scale));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    layout->addWidget(line);
    return row;
}

void UISubscribeGroup::onCloseDlg()
{
    TL_LOG_INFO << "UISubscribeGroup::onCloseDlg";
    if (g_instance) {
        TL_LOG_INFO << "UISubscribeGroup::getUnInstance";
        // Cleared before the deferred deletion, so that a getInstance call in between builds a
        // fresh dialog instead of showing one that is about to go.
        g_instance = nullptr;
    }
    close();
    deleteLater();
}

// Switches the "Applying..." part and its movie together, so the movie does not run unseen. It
// leaves the Apply button alone: callers show or hide m_apply themselves, since the two take the
// same place in the row.
void UISubscribeGroup::setApplying(bool applying)
{
    m_applying->setVisible(applying);
    if (applying)
        m_applyingMovie->start();
    else
        m_applyingMovie->stop();
}

void UISubscribeGroup::setSearching(bool searching)
{
    m_searchingRow->setVisible(searching);
    if (searching)
        m_searchingMovie->start();
    else
        m_searchingMovie->stop();
}

void UISubscribeGroup::showNotice(const QString &text)
{
    ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, this);
}

void UISubscribeGroup::onSearchingBarBtnClicked()
{
    // Needed for the search button, whose click arrives even when the field is empty.
    if (m_idField->text().isEmpty())
        return;
    setApplying(false);
    m_resultRow->hide();
    m_noResultRow->hide();
    setSearching(true);
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        setSearching(false);
        return;
    }
    // An ID that does not parse, or 0, names no group: nothing is sent.
    const qint64 group_id = ParseGroupId(m_idField->text());
    if (group_id == 0) {
        // Sequence id 0 means that no search is awaited, so a late answer to an earlier search
        // cannot replace the no-result row.
        m_searchSeqId = 0;
        setSearching(false);
        m_noResultRow->show();
        return;
    }
    // The call fills in m_searchSeqId. A second search overwrites it, and the answer to the first
    // is then dropped.
    BLLController::GetInstance()->BllServiceSearch(group_id, &m_searchSeqId);
}

void UISubscribeGroup::onSearchingTextChanged(int old_pos, int new_pos)
{
    // A cursor that moves left, as when a digit is deleted (5 to 4), hides the no-result row;
    // typing on (5 to 6) leaves it in place.
    if (new_pos < old_pos)
        m_noResultRow->hide();
}

void UISubscribeGroup::onSigCallbackServiceSearchRes(CallbackServiceSearchResStructOut tag)
{
    // Only the latest search is shown.
    if (m_searchSeqId == 0 || quint64(tag.res_seq_id) != m_searchSeqId)
        return;
    // Result 1 means that the search itself worked. On any other result all three rows are hidden,
    // but only kLibraryFailure brings up a message.
    if (tag.result != 1) {
        if (tag.result == kLibraryFailure)
            showNotice(tr("Sorry, operation failed, please try again."));
        setApplying(false);
        m_resultRow->hide();
        setSearching(false);
        m_noResultRow->hide();
        return;
    }
    // A search that worked but found nothing comes with group id 0, and only this case shows the
    // no-result row.
    if (tag.group_id == 0) {
        setApplying(false);
        m_resultRow->hide();
        setSearching(false);
        m_noResultRow->show();
        return;
    }
    m_resultName->setText(Elided(tag.group_name, font(), GetDpiScale()));
    SetRichTextToolTip(m_resultName, tag.group_name);
    m_noResultRow->hide();
    setSearching(false);
    setApplying(false);
    // An earlier Apply may have hidden the button, so it has to be shown again for the new hit.
    m_apply->show();
    m_resultRow->show();
    // The newest hit goes first because Apply takes the first entry. Older hits stay, as an
    // application for one of them may still be unanswered and its name is needed for the new row.
    m_found.prepend(FoundGroup{tag.group_id, tag.group_name, 0});
}

// Checks for reasons to refuse in a fixed order, each only if the one before found none: already
// waiting in m_entries, offline, already a member. The request is sent only if refusal is still
// empty at the end.
void UISubscribeGroup::onApplyBtnClicked()
{
    TL_LOG_INFO << "UISubscribeGroup::onApplyBtnClicked";
    if (m_found.isEmpty())
        return;
    m_apply->hide();
    setApplying(true);
    const FoundGroup group = m_found.first();
    // The container maps sequence id to group id, and its iterators yield the values, so this
    // looks for the group. If it is already applied for, no second request goes out and the
    // spinner runs on until the first is answered.
    if (std::find(m_pendingSubscribe.cbegin(), m_pendingSubscribe.cend(), group.group_id) != m_pendingSubscribe.cend())
        return;
    QString refusal;
    for (const SubscriptionEntry &entry : m_entries)
        if (entry.group_id == group.group_id)
            refusal = tr("Sorry, your subscription is under review.");
    if (refusal.isEmpty() && !IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        // The single space counts as a refusal, so the button returns below, but it trims to
        // nothing, so no second message follows the one just shown.
        refusal = QStringLiteral(" ");
    }
    if (refusal.isEmpty()) {
        QList<AllGroupInfo> groups;
        BLLController::GetInstance()->BllGetAllGroupList(&groups);
        for (const AllGroupInfo &mine : groups)
            if (mine.group_id == group.group_id)
                refusal = mine.group_subtype == 8 ? tr("You are already a member of this Circle.")
                                                  : tr("You are already a member of this Group.");
    }
    if (!refusal.isEmpty()) {
        if (!refusal.trimmed().isEmpty())
            showNotice(refusal);
        setApplying(false);
        m_apply->show();
        m_resultRow->show();
        return;
    }
    quint64 seq = 0;
    BLLController::GetInstance()->BllServiceSubscrib(group.group_id, &seq);
    // Keeps the group with the id, so the answer finds its group even if the user has searched for
    // another one meanwhile.
    if (seq != 0)
        m_pendingSubscribe.insert(seq, group.group_id);
}

void UISubscribeGroup::onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag)
{
    // Each result acts on the group it answers; results asked for elsewhere are ignored.
    if (!m_pendingSubscribe.contains(tag.res_seq_id))
        return;
    const qint64 group_id = m_pendingSubscribe.take(tag.res_seq_id);
    int found = -1;
    // Stops at the first match, which is the newest hit if the same group was searched for more
    // than once.
    for (int index = 0; index < m_found.size() && found < 0; ++index)
        if (m_found.at(index).group_id == group_id)
            found = index;
    if (found < 0)
        return;
    // Index 0 is the latest hit, the one in the result row. After searches for A and then B the
    // list is B, A: an answer for A gives found = 1, and the row showing B with its spinner stays
    // untouched.
    const bool shown = found == 0;
    if (tag.result == 1) {
        const FoundGroup group = m_found.takeAt(found);
        if (shown) {
            setApplying(false);
            m_resultRow->hide();
            m_idField->clear();
        }
        m_header->show();
        // Uses the name saved from the search. The new row goes to the top of the list with status
        // 2.
        addSubscription(group.group_id, group.group_name, 2, true);
        return;
    }
    showNotice(tag.result == kLibraryFailure ? tr("Sorry, operation failed, please try again.") : tag.error_info);
    if (shown) {
        setApplying(false);
        m_apply->show();
        m_resultRow->show();
    }
}

QWidget *UISubscribeGroup::makeSubscriptionRow(const QString &name, int index)
{
    const double scale = GetDpiScale();
    auto *content = new BasicDpiAwareWidget<QWidget>(this);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, ScaleTruncated(10, scale), 0, 0);
    auto *label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    label->setFixedHeight(ScaleTruncated(20, scale));
    label->setFont(PixelFont(font(), 12, scale));
    // Measured with the unscaled font, as the layout of the row expects.
    label->setText(ElideTextToWidth(name, 310, PixelFont(font(), 12, 1.0)));
    SetRichTextToolTip(label, name);
    auto *cancel = new BasicButton(tr("Cancel"), 2, 1, content);
    cancel->setObjectName(QStringLiteral("subscription_cancel_%1").arg(index));
    layout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(cancel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(cancel, &QPushButton::clicked, m_cancelMapper, qOverload<>(&QSignalMapper::map));
    // The index is the one stored in the SubscriptionEntry, not a position in the layout, so it
    // stays right when rows are inserted above or removed.
    m_cancelMapper->setMapping(cancel, index);
    return separatedRow(content);
}

void UISubscribeGroup::addSubscription(qint64 group_id, const QString &name, int status, bool atTop)
{
    // The counter only grows, so an index is not used again after its row has gone, and a late
    // cancel answer cannot hit a newer row.
    const int index = ++m_rowCounter;
    TL_LOG_INFO << "Status:" << StatusText(status);
    QWidget *row = makeSubscriptionRow(name, index);
    // Entries are appended to m_entries in any case, so their order can differ from the order on
    // screen; the row pointer links the two.
    m_listLayout->insertWidget(atTop ? 0 : m_listLayout->count(), row);
    m_entries.append(SubscriptionEntry{index, false, group_id, name, status, row});
}

void UISubscribeGroup::onSigCallbackMyServiceListRes(CallbackMyServiceListReStructOut tag)
{
    if (tag.result != 1)
        return;
    if (tag.service_info_arr.isEmpty()) {
        m_header->hide();
        return;
    }
    m_header->show();
    // Walks the list backwards and adds each row at the bottom, so A, B, C appears as C, B, A.
    for (int index = tag.service_info_arr.size() - 1; index >= 0; --index) {
        const MyServiceInfo &service = tag.service_info_arr.at(index);
        addSubscription(service.group_id, service.group_name, service.status, false);
    }
}

// Only sends the request and marks the entry. The row stays until
// onSigCallbackServiceSubscribDeleteRes reports success.
void UISubscribeGroup::onSubscribeCancelBtnClicked(int index)
{
    for (SubscriptionEntry &entry : m_entries) {
        if (entry.index != index)
            continue;
        quint64 seq = 0;
        BLLController::GetInstance()->BllServiceSubscribDelete(BllServiceSubscribDeleteStructIn{entry.group_id, false}, &seq);
        entry.cancel_pending = true;
        if (seq != 0)
            m_pendingCancel.insert(seq, index);
        return;
    }
}

void UISubscribeGroup::onSigCallbackServiceSubscribDeleteRes(tagCallbackCommonRes tag)
{
    TL_LOG_INFO << "cancel result:" << tag.result;
    if (!m_pendingCancel.contains(tag.res_seq_id))
        return;
    const int index = m_pendingCancel.take(tag.res_seq_id);
    for (int at = 0; at < m_entries.size(); ++at) {
        SubscriptionEntry &entry = m_entries[at];
        if (entry.index != index)
            continue;
        // A failed cancel keeps the row and its mark.
        if (tag.result == 1) {
            // The row is hidden first because entry refers into m_entries and is no longer valid
            // after removeAt. The widget itself stays in the layout until the dialog is destroyed.
            entry.row->hide();
            m_entries.removeAt(at);
        }
        return;
    }
}

// Drops the waiting row of the group named in the notice, whatever else the notice says. If a
// cancel for it is still unanswered, that answer later finds no entry with its index and changes
// nothing.
void UISubscribeGroup::onSigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    for (int at = 0; at < m_entries.size(); ++at) {
        if (m_entries.at(at).group_id == tag.group_id) {
            m_entries.at(at).row->hide();
            m_entries.removeAt(at);
            return;
        }
    }
}

// Follows the layout rather than m_entries, to return the names in full and in screen order. Rows
// removed earlier are still in the layout, but hidden, and are skipped.
QStringList UISubscribeGroup::VisibleSubscriptionNames() const
{
    QStringList names;
    for (int index = 0; index < m_listLayout->count(); ++index) {
        QWidget *row = m_listLayout->itemAt(index)->widget();
        // isHidden is true only for a row hidden explicitly, so the names are also returned while
        // the dialog itself is not on screen.
        if (!row || row->isHidden())
            continue;
        for (const SubscriptionEntry &entry : m_entries)
            if (entry.row == row)
                names << entry.group_name;
    }
    return names;
}
