/*
 * Builds the form and its preview panel, connects them to the slots and turns the input into one
 * EditTipDefineInfo on submit. Name, template and receivers decide whether the submit button is
 * enabled, and the slots re-evaluate it as they change. Switching between Tip and Bully reloads
 * the template list for the current vipId. A preview request shows a spinner and asks
 * BLLController for the file, which is read at once if it is ready, or later when a download
 * callback matches vipId and previewFileName. Receivers are drawn from receiverCandidates, so the
 * candidates have to be set before SetReceivers.
 */
#include "tl_message_edit_tip.h"

#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_tip_template_ui.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_tip_file_getters.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_basic_shadow_parameters.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dpi_scale.h"
#include "tl_dropdown_box.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_edit_tip_member.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_settings_widgets.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNameBytes = 64;
// These two values serve as button ids, as the argument of SetDefineType and as the tip_tpl_type
// that LoadTemplates filters by, so they must stay equal to the types carried by the template
// records.
constexpr int kTip = 0;
constexpr int kBully = 1;
// Used with an unscaled 14 pixel font, so the cut does not depend on the window's scale. It stays
// 20 below the name column's unscaled width of 420.
constexpr int kReceiverNameWidth = 400;
// The order gives the column indexes, and the count must match setColumnCount in the constructor.
enum ReceiverColumn { Gap, ReceiverName, ReceiverId, SortKey };

// An unknown key gives an empty string, which SetPriority takes as a sign to leave the box's text
// alone.
QString PriorityText(int key)
{
    switch (key) {
    case 0:
        return TLMessageEditTip::tr("Standard");
    case 1:
        return TLMessageEditTip::tr("Critical");
    case 2:
        return TLMessageEditTip::tr("Severe");
    default:
        return QString();
    }
}

QString DeleteClosedText(bool on)
{
    return on ? TLMessageEditTip::tr("Allowed to delete closed reports in app.")
              : TLMessageEditTip::tr("Not allowed to delete closed reports in app.");
}

QLabel *NewCaption(const QString &text, QWidget *parent, double scale)
{
    QLabel *label = NewSettingsLabel(text, 14, parent);
    label->setFixedHeight(ScaleTruncated(20, scale));
    return label;
}

QRadioButton *NewTypeButton(const QString &text, QWidget *parent, double scale)
{
    auto *button = new BasicDpiAwareWidget<QRadioButton>(text, parent);
    button->setObjectName(QStringLiteral("themed_radio_button"));
    QFont font = button->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    button->setFont(font);
    // The single arg fills both %1 places, so the indicator stays square: at scale 1.5 it is 21 by
    // 21 pixels. The selector works through the object name set above.
    button->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                              .arg(ScaleTruncated(14, scale)));
    return button;
}

} // namespace

// The widgets get their first values before the signals are connected, so checking Tip here does
// not load templates; the caller has to call LoadTemplates. The window shows itself at the end,
// which means that the setters called afterwards act on a visible window.
TLMessageEditTip::TLMessageEditTip(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_name(new TLLineEdit)
{
    // Qt needs the type registered by name to carry it through a queued connection.
    qRegisterMetaType<EditTipDefineInfo>("EditTipDefineInfo");
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("New Report Type"));
    HideMaxButton();
    SetFrameFixedSize(500, 612);

    auto *form = new QWidget(GetContentWidget());
    form->setFixedWidth(ScaleTruncated(480, scale));

    // The line edit was created without a parent in the initializer list, before form existed, and
    // gets its owner here.
    m_name->setParent(form);
    m_name->SetMaxLength(kNameBytes, false);
    m_name->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    m_name->setFixedHeight(ScaleTruncated(30, scale));
    m_name->setPlaceholderText(tr("Please enter report type"));
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(14);
    m_name->SetScaledFont(nameFont);

    m_tip = NewTypeButton(tr("Tip"), form, scale);
    m_bully = NewTypeButton(tr("Bully"), form, scale);
    m_tip->setChecked(true);
    m_typeGroup = new QButtonGroup(this);
    // Exclusive means that checking one button unchecks the other, so a switch emits idToggled
    // twice, once with checked false.
    m_typeGroup->setExclusive(true);
    m_typeGroup->addButton(m_tip, kTip);
    m_typeGroup->addButton(m_bully, kBully);
    auto *typeRow = new QHBoxLayout;
    typeRow->setSpacing(0);
    typeRow->setContentsMargins(0, 0, 0, 0);
    typeRow->addWidget(m_tip);
    typeRow->addSpacing(ScaleTruncated(20, scale));
    typeRow->addWidget(m_bully);
    typeRow->addStretch();

    m_templates = new TLTipTemplateUI(this, 0);

    m_priorityBox = new TLCustomizeDropdownBox(form, 2);
    m_priorityBox->setFixedHeight(ScaleTruncated(30, scale));
    // Matches the default of the priority field, which is 0, so an untouched box submits what it
    // shows.
    m_priorityBox->SetText(PriorityText(0));
    m_priorityBox->SetPlaceholderState(false);
    // Items join the popup's layout in call order: Standard, Severe, Critical, although their keys
    // run 0, 2, 1. The first call also creates the popup.
    onPrioritAddBoxItem(PriorityText(0), 0);
    onPrioritAddBoxItem(PriorityText(2), 2);
    onPrioritAddBoxItem(PriorityText(1), 1);

    m_deleteClosed = NewThemedSwitch(form);
    // The text for "off" fits the unchecked switch; from then on the stateChanged slot keeps the
    // two together.
    m_deleteExplanation = NewSettingsLabel(DeleteClosedText(false), 12, form);
    m_deleteExplanation->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    auto *deleteRow = new QHBoxLayout;
    deleteRow->setSpacing(0);
    deleteRow->setContentsMargins(0, 0, 0, 0);
    deleteRow->addWidget(NewCaption(tr("Delete Closed Report"), form, scale));
    deleteRow->addSpacing(ScaleTruncated(10, scale));
    deleteRow->addWidget(m_deleteClosed);
    deleteRow->addStretch();

    m_addReceivers = new BasicDpiAwareWidget<QPushButton>(form);
    m_addReceivers->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
    m_addReceivers->setCursor(Qt::PointingHandCursor);
    m_addReceivers->setFocusPolicy(Qt::NoFocus);
    SetRichTextToolTip(m_addReceivers, tr("Select Report Receivers"));
    m_addReceivers->setStyleSheet(
        QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }").arg(ScaleTruncated(16, scale)));
    auto *receiversRow = new QHBoxLayout;
    receiversRow->setSpacing(0);
    receiversRow->setContentsMargins(0, 0, 0, 0);
    receiversRow->addWidget(NewCaption(tr("Report Receivers"), form, scale));
    receiversRow->addSpacing(ScaleTruncated(10, scale));
    receiversRow->addWidget(m_addReceivers);
    receiversRow->addStretch();

    m_receiversTable = new BasicDpiAwareWidget<QTableWidget>(form);
    m_receiversTable->setColumnCount(4);
    m_receiversTable->setColumnWidth(Gap, ScaleTruncated(10, scale));
    m_receiversTable->setColumnWidth(ReceiverName, ScaleTruncated(420, scale));
    // ReceiverId and SortKey hold data for the row and are not meant for the user.
    m_receiversTable->setColumnHidden(ReceiverId, true);
    m_receiversTable->setColumnHidden(SortKey, true);
    m_receiversTable->setFocusPolicy(Qt::NoFocus);
    m_receiversTable->horizontalHeader()->setVisible(false);
    m_receiversTable->verticalHeader()->setVisible(false);
    m_receiversTable->setShowGrid(false);
    m_receiversTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_receiversTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_receiversTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_receiversTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_receiversTable->horizontalScrollBar()->setEnabled(false);
    QFont tableFont = m_receiversTable->font();
    tableFont.setPixelSize(ScaleTruncated(14, scale));
    m_receiversTable->setFont(tableFont);
    m_receiversTable->setStyleSheet(QStringLiteral(
        "QTableWidget { background-color: white; border: 1px; border-style: solid; border-color: rgb(219, 219, "
        "219);border-radius: 6px; }QTableView { selection-background-color: white; }"));

    m_submit = new BasicButton(tr("Add"), 0, 1, form);
    // A new window has neither a template nor a receiver, so it starts with submit off.
    m_submit->SetDisabled(true);

    auto *column = new QVBoxLayout(form);
    column->setSpacing(0);
    // The right margin takes 20 of the form's 480 units and leaves 460. The table's visible
    // columns need 10 + 420 = 430 of these.
    column->setContentsMargins(0, 0, ScaleTruncated(20, scale), 0);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(NewCaption(tr("Report Type"), form, scale));
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_name);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(typeRow);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(NewCaption(tr("Report Template"), form, scale));
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_templates);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(NewCaption(tr("Report Priority"), form, scale));
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_priorityBox);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(deleteRow);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_deleteExplanation);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(receiversRow);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_receiversTable);
    column->addSpacing(ScaleTruncated(15, scale));
    column->addWidget(m_submit, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));

    // The preview beside the form: a collapse button, a line, the template's form.
    m_previewPanel = new QWidget(GetContentWidget());
    auto *collapse = new BasicDpiAwareWidget<QPushButton>(m_previewPanel);
    collapse->setFixedSize(ScaleTruncated(11, scale), ScaleTruncated(61, scale));
    collapse->setIcon(QIcon(QPixmap(QStringLiteral(":/common/left_collapse.png"))
                                .scaledToWidth(ScaleTruncated(11, scale), Qt::SmoothTransformation)));
    collapse->setIconSize(QSize(ScaleTruncated(11, scale), ScaleTruncated(61, scale)));
    collapse->setCursor(Qt::PointingHandCursor);
    collapse->setFlat(true);
    collapse->setStyleSheet(QStringLiteral("border: none;"));
    auto *collapseColumn = new QVBoxLayout;
    collapseColumn->setSpacing(0);
    collapseColumn->setContentsMargins(0, ScaleTruncated(150, scale), 0, 0);
    collapseColumn->addWidget(collapse, 0, Qt::AlignTop);
    collapseColumn->addStretch();
    auto *separator = new BasicDpiAwareWidget<QWidget>(m_previewPanel);
    separator->setFixedWidth(ScaleTruncated(2, scale));
    // Makes Qt paint the style sheet background, which is all that this line consists of.
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    // The loading area and the preview area sit in the same column at the same width and take
    // turns: onTipTemplateView shows the first, onReadReportFileInfo the second.
    m_loadingArea = new QWidget(m_previewPanel);
    m_loadingArea->setFixedWidth(ScaleTruncated(400, scale));
    m_spinner = new TLBasicMoive(m_loadingArea);
    auto *loadingColumn = new QVBoxLayout(m_loadingArea);
    loadingColumn->addStretch();
    loadingColumn->addWidget(m_spinner, 0, Qt::AlignHCenter);
    loadingColumn->addStretch();
    m_previewArea = new QWidget(m_previewPanel);
    m_previewArea->setFixedWidth(ScaleTruncated(400, scale));
    m_previewArea->hide();
    m_previewLayout = new QVBoxLayout(m_previewArea);
    m_previewLayout->setSpacing(0);
    m_previewLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *previewTitle = NewCaption(tr("Report Preview"), m_previewPanel, scale);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(0);
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->addSpacing(ScaleTruncated(5, scale));
    previewColumn->addWidget(previewTitle, 0, Qt::AlignHCenter);
    previewColumn->addSpacing(ScaleTruncated(20, scale));
    previewColumn->addWidget(m_loadingArea);
    previewColumn->addWidget(m_previewArea);
    auto *previewRow = new QHBoxLayout(m_previewPanel);
    previewRow->setSpacing(0);
    previewRow->setContentsMargins(0, 0, 0, ScaleTruncated(20, scale));
    previewRow->addLayout(collapseColumn);
    previewRow->addWidget(separator);
    previewRow->addLayout(previewColumn);
    previewRow->addStretch();
    m_previewPanel->hide();

    auto *content = new QHBoxLayout(GetContentWidget());
    content->setSpacing(0);
    // The left margin of 20 and the form's 480 add up to the collapsed frame width of 500.
    content->setContentsMargins(ScaleTruncated(20, scale), 0, 0, 0);
    content->addWidget(form);
    content->addWidget(m_previewPanel);

    connect(this, &BasicWidget::CloseWnd, this, [this] {
        close();
        // Deletion is deferred because the window is still inside the emission of its own signal
        // here.
        deleteLater();
    });
    connect(m_name, &QLineEdit::textChanged, this, &TLMessageEditTip::onReportTypeLineEditTextChanged);
    connect(m_typeGroup, &QButtonGroup::idToggled, this,
            &TLMessageEditTip::onReportTypeButtonGroupToggled);
    connect(m_submit, &QPushButton::clicked, this, &TLMessageEditTip::onSubmit);
    connect(m_templates, &TLTipTemplateUI::SigRadioBtnClicked, this, &TLMessageEditTip::onReportTemplateFileButtonGroupClicked);
    connect(m_templates, &TLTipTemplateUI::SigTipTemplateView, this, &TLMessageEditTip::onTipTemplateView);
    connect(collapse, &QPushButton::clicked, this, &TLMessageEditTip::onReportPreview);
    connect(m_deleteClosed, &QCheckBox::stateChanged, this, &TLMessageEditTip::onDeleteClosedReportCheckBoxStateChanged);
    connect(m_addReceivers, &QPushButton::clicked, this, &TLMessageEditTip::onAddReceivers);
    connect(m_priorityBox, &TLCustomizeDropdownBox::SigClicked, this, &TLMessageEditTip::onFilterPrioritClicked);
    // The controller is a shared instance, so its callbacks can concern other files or another vip
    // id. The two slots compare the ids before they act.
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackDownloadTipTempFileStatus, this,
            &TLMessageEditTip::onSigCallbackDownloadTipTempFileStatus);
    connect(bll, &BLLController::SigCallbackTipTemplateFileUpdate, this, &TLMessageEditTip::onSigCallbackTipTemplateFileUpdate);
    show();
}

TLMessageEditTip::~TLMessageEditTip() = default;

// Null until a first preview file has been read.
TLMessageReportPreview *TLMessageEditTip::Preview() const
{
    return m_preview;
}

TLMessageEditTipMember *TLMessageEditTip::Picker() const
{
    return m_picker;
}

// Other values leave the choice as it is. A real change runs onReportTypeButtonGroupToggled, which
// disables submit and reloads the templates, so vipId should be set first.
void TLMessageEditTip::SetDefineType(int type)
{
    if (type == kTip)
        m_tip->setChecked(true);
    else if (type == kBully)
        m_bully->setChecked(true);
}

// This stops the user, not the code: SetDefineType can still check a disabled button.
void TLMessageEditTip::SetDefineTypeLocked(bool locked)
{
    m_tip->setDisabled(locked);
    m_bully->setDisabled(locked);
}

// A changed text emits textChanged, so the submit state is worked out again without a further
// call.
void TLMessageEditTip::SetTypeName(const QString &name)
{
    m_name->setText(name);
}

void TLMessageEditTip::SetNameReadOnly()
{
    m_name->setReadOnly(true);
}

void TLMessageEditTip::SetSubmitText(const QString &text)
{
    m_submit->setText(text);
}

// Holds until the next change of name, type, template or receivers, when the slots set the state
// anew.
void TLMessageEditTip::SetSubmitEnabled(bool enabled)
{
    m_submit->SetEnabled(enabled);
}

// Just stores the candidates. Receivers already shown are not filtered again.
void TLMessageEditTip::SetReceiverCandidates(const QHash<quint64, QString> &candidates)
{
    receiverCandidates = candidates;
}

// Ids without a candidate are dropped, and repeated ids merge in the hash. With candidates 5 and
// 7, the list 7, 9, 7 leaves receiver 7 alone.
void TLMessageEditTip::SetReceivers(const QList<qint64> &ids)
{
    QHash<quint64, QString> kept;
    for (qint64 id : ids)
        if (receiverCandidates.contains(quint64(id)))
            kept.insert(quint64(id), receiverCandidates.value(quint64(id)));
    ShowReceivers(kept);
}

void TLMessageEditTip::SelectTemplate(const QString &fileName)
{
    m_templates->SetTipTemplateChecked(true, fileName);
}

void TLMessageEditTip::SetDeleteClosed(bool on)
{
    m_deleteClosed->setChecked(on);
}

// A value without a text is still stored and submitted, while the box keeps its former text.
void TLMessageEditTip::SetPriority(int value)
{
    priority = quint8(value);
    const QString text = PriorityText(value);
    if (!text.isEmpty())
        m_priorityBox->SetText(text);
}

// The names must arrive in lower case, because IsDuplicate looks up the lowered name and the
// lookup is case-sensitive.
void TLMessageEditTip::SetExistingNames(const QStringList &names)
{
    existingNames = names;
}

// Fetches the ordinary list for "0" and the VIP list for other ids, then keeps the files of the
// checked type. With Tip checked, files of types 0, 1, 0 leave two. The argument is not stored in
// vipId.
void TLMessageEditTip::LoadTemplates(const QString &vip)
{
    QList<TipTemplateFileName> files;
    if (vip == QLatin1String("0"))
        BLLController::GetInstance()->BllGetOrdinaryTipTemplateFileName(&files);
    else
        BLLController::GetInstance()->BllGetVipTipTemplateFileName(vip.toUtf8(), &files);
    // The -1 stands for no checked button and matches neither of the two types.
    const int wanted = m_tip->isChecked() ? kTip : m_bully->isChecked() ? kBully : -1;
    QList<TipTemplateFileName> kept;
    for (const TipTemplateFileName &file : qAsConst(files))
        if (file.tip_tpl_type == wanted)
            kept.append(file);
    m_templates->SetTipTemplateList(kept);
}

void TLMessageEditTip::UpdateSubmitState()
{
    m_submit->SetEnabled(!m_name->text().isEmpty() && m_templates->HasCheckedItem() && !receivers.isEmpty());
}

void TLMessageEditTip::onReportTypeLineEditTextChanged(QString)
{
    UpdateSubmitState();
}

void TLMessageEditTip::onReportTypeButtonGroupToggled(int, bool checked)
{
    // The button being unchecked reports too; skipping it keeps a switch from loading the
    // templates twice.
    if (!checked)
        return;
    // The template chosen so far belongs to the other type's list, so submit goes off before the
    // list is replaced.
    m_submit->SetDisabled(true);
    LoadTemplates(vipId);
}

// The click itself stands for a chosen template, so HasCheckedItem is not asked and just the name
// and the receivers are tested.
void TLMessageEditTip::onReportTemplateFileButtonGroupClicked()
{
    m_submit->SetEnabled(!m_name->text().isEmpty() && !receivers.isEmpty());
}

void TLMessageEditTip::onDeleteClosedReportCheckBoxStateChanged(int state)
{
    m_deleteExplanation->setText(DeleteClosedText(state != 0));
}

void TLMessageEditTip::onPrioritAddBoxItem(QString info, int key)
{
    // The popup is created with the first item and shared by the later ones.
    // onFilterPrioritClicked uses it without a check and so relies on the constructor having added
    // items.
    if (!m_priorityPopup) {
        m_priorityPopup = new TLBasicComboxPopup(this);
        connect(m_priorityPopup, &TLBasicComboxPopup::SigFocusOutEvent, this, &TLMessageEditTip::onPrioritCloseComboxPopup);
    }
    auto *item = new TLBasicComboxPopupItem(m_priorityPopup);
    item->SetText(info);
    item->SetValue(key);
    m_priorityPopup->RowLayout()->addWidget(item);
    connect(item, &TLBasicComboxPopupItem::SigPopupItem, this, &TLMessageEditTip::onPrioritPopupItemSig);
}

void TLMessageEditTip::onFilterPrioritClicked()
{
    m_priorityPopup->resize(m_priorityBox->width(), ScaleTruncated(100, GetDpiScale()));
    // The popup is placed in screen coordinates, just below the box. At scale 1 its top is 30 + 3
    // = 33 pixels under the top of the box.
    m_priorityPopup->move(m_priorityBox->mapToGlobal(QPoint(0, m_priorityBox->height()))
                          + QPoint(0, ScaleTruncated(3, GetDpiScale())));
    m_priorityPopup->showNormal();
    // Closing on an outside click depends on SigFocusOutEvent, so the popup has to hold the focus
    // first.
    m_priorityPopup->activateWindow();
    m_priorityPopup->setFocus();
}

void TLMessageEditTip::onPrioritPopupItemSig()
{
    // sender() is set during a signal call; a direct call of this slot finds null and returns.
    auto *item = qobject_cast<TLBasicComboxPopupItem *>(sender());
    if (!item)
        return;
    m_priorityBox->SetText(item->GetText());
    priority = quint8(item->GetValue());
    m_priorityPopup->close();
    m_priorityPopup->ClearMouseInside();
}

void TLMessageEditTip::onPrioritCloseComboxPopup()
{
    m_priorityPopup->close();
    m_priorityPopup->hide();
}

void TLMessageEditTip::onAddReceivers()
{
    // One picker is tracked at a time, so an open one is closed before its pointer is replaced.
    if (m_picker)
        m_picker->close();
    m_picker = new TLMessageEditTipMember(this, 0);
    m_picker->showNormal();
    m_picker->SetReceiverCandidates(receiverCandidates, receivers);
    connect(m_picker, &TLMessageEditTipMember::SigOk, this, &TLMessageEditTip::onSigOk);
}

void TLMessageEditTip::onSigOk()
{
    if (!m_picker)
        return;
    // The choice is copied before close(), so nothing is read from the picker afterwards. It
    // replaces the former receivers as a whole, and an empty choice empties the table and turns
    // submit off.
    const QHash<quint64, QString> chosen = m_picker->CheckedReceivers();
    m_picker->close();
    ShowReceivers(chosen);
}

// Rebuilds the table from nothing and stores the same hash in receivers, so what is shown and what
// is submitted agree. Other methods should change receivers through here, which also updates the
// submit button.
void TLMessageEditTip::ShowReceivers(const QHash<quint64, QString> &shown)
{
    m_receiversTable->clearContents();
    m_receiversTable->setRowCount(0);
    QFont measure = QApplication::font();
    measure.setPixelSize(14);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const int row = m_receiversTable->rowCount();
        m_receiversTable->insertRow(row);
        m_receiversTable->setItem(row, Gap, new QTableWidgetItem);
        // The cell shows the shortened name and the tooltip the full one.
        auto *name = new QTableWidgetItem(ElideTextToWidth(it.value(), kReceiverNameWidth, measure));
        name->setToolTip(RichTextToolTip(it.value(), QFontMetrics(QApplication::font())));
        m_receiversTable->setItem(row, ReceiverName, name);
        m_receiversTable->setItem(row, ReceiverId, new QTableWidgetItem(QString::number(it.key())));
        // The key is the full name in lower case, so sorting ignores case and does not depend on
        // where the visible text was cut.
        m_receiversTable->setItem(row, SortKey, new QTableWidgetItem(it.value().toLower()));
    }
    // QHash has no set order, so without this the rows could come out differently each time.
    m_receiversTable->sortItems(SortKey, Qt::AscendingOrder);
    receivers = shown;
    UpdateSubmitState();
}

void TLMessageEditTip::onTipTemplateView(TipTemplateFileName tag)
{
    // A tag with preview off is a request to collapse, and nothing is fetched.
    if (!tag.preview) {
        onReportPreview();
        return;
    }
    // Both fields are set before the controller is asked, because a later download callback is
    // matched against them. From here on vipId also decides which list a type switch loads.
    vipId = tag.vip_id;
    previewFileName = tag.report_file_name;
    TL_LOG_INFO << "onTipTemplateView: " << tag.vip_id << tag.report_file_name;
    m_previewPanel->show();
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The extra 425 units make room for the panel's 11 + 2 + 400 = 413: collapse button, line and
    // preview.
    SetFrameFixedSize(925, 612);
    m_loadingArea->show();
    m_spinner->SetPlaying(true);
    m_previewArea->hide();
    BllGetTipTemplatePreviewFilePathStructOut out;
    BLLController::GetInstance()->BllGetTipTemplatePreviewFilePath(
        BllGetTipTemplatePreviewFilePathStructIn{tag.vip_id, tag.report_file_name, tag.timestamp, tag.url}, &out);
    // Status 0 means that the path can be read now. Otherwise the spinner stays until
    // onSigCallbackDownloadTipTempFileStatus brings the path.
    if (out.file_status == 0)
        onReadReportFileInfo(out.file_path);
}

// Collapses the panel, both for the collapse button and for a tag with preview off.
// previewFileName is kept, so a download that ends later is still read into the hidden panel.
void TLMessageEditTip::onReportPreview()
{
    m_templates->SetItemsViewMode();
    // Undoes the constraint that onTipTemplateView set for the wide window, before the frame
    // returns to its first width.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetFrameFixedSize(500, 612);
    m_spinner->SetPlaying(false);
    m_loadingArea->hide();
    m_previewPanel->hide();
}

void TLMessageEditTip::onSigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut rec)
{
    TL_LOG_INFO << "onSigCallbackDownloadTipTempFileStatus: " << rec.vip_id << rec.report_file_name << rec.status
                << vipId;
    // The user may have opened another template meanwhile: if A finishes after B was requested,
    // its name differs from previewFileName and B's spinner stays.
    if (rec.report_file_name == previewFileName && rec.vip_id == vipId && rec.status == 0)
        onReadReportFileInfo(rec.file_path);
}

void TLMessageEditTip::onReadReportFileInfo(QString file_path)
{
    m_loadingArea->hide();
    m_spinner->SetPlaying(false);
    m_previewArea->show();
    TL_LOG_INFO << "onReadReportFileInfo: " << file_path;
    // Each file gets a new preview widget. The old one leaves the layout at once and is deleted
    // once control is back in the event loop.
    if (m_preview) {
        m_previewLayout->removeWidget(m_preview);
        m_preview->deleteLater();
    }
    m_preview = new TLMessageReportPreview(0, this);
    m_preview->media_width = 390;
    m_preview->setFixedWidth(ScaleTruncated(400, GetDpiScale()));
    m_previewLayout->addWidget(m_preview);
    m_preview->ReadReportFile(file_path);
}

void TLMessageEditTip::onSigCallbackTipTemplateFileUpdate(TipEntryFileUpdateStructOut info)
{
    // Updates for another vip id do not concern the list on display.
    if (info.update_status && info.vip_id == vipId)
        LoadTemplates(vipId);
}

// Compares without regard to case, first with the group's current definitions and then with
// existingNames. A shown "Fire" makes "fire" a duplicate. Definitions with show_flag 0 do not
// count, so their names can be used again.
bool TLMessageEditTip::IsDuplicate(const QString &name) const
{
    const QString lowered = name.toLower();
    // Without a group id there is nothing to ask the controller for, and existingNames alone
    // decides.
    if (groupId != 0) {
        MessageGroupStateInfoStruct state;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(groupId, &state);
        for (const TipDefineInfo &define : qAsConst(state.tip_define))
            if (define.show_flag != 0 && define.type.toLower() == lowered)
                return true;
    }
    return existingNames.contains(lowered);
}

void TLMessageEditTip::onSubmit()
{
    qRegisterMetaType<EditTipDefineInfo>("EditTipDefineInfo");
    const QString name = m_name->text();
    // The button's test looks at the raw text, so a name made of spaces gets this far and is
    // dropped without a message.
    if (name.trimmed().isEmpty())
        return;
    if (IsDuplicate(name)) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the report type exists already."));
        return;
    }
    const TipTemplateFileName chosen = m_templates->GetCheckedTipTemplate();
    EditTipDefineInfo define;
    define.type = name;
    define.file_name = chosen.report_file_name;
    define.file_url = chosen.url;
    // The type is taken from the template, not from the radio buttons. LoadTemplates filtered the
    // list by the checked button, so the two agree.
    define.define_type = chosen.tip_tpl_type;
    define.delete_property = m_deleteClosed->isChecked();
    define.priority = priority;
    // The ids follow the hash's order, not the sorted order of the table.
    for (auto it = receivers.cbegin(); it != receivers.cend(); ++it)
        define.recver_arr.append(qint64(it.key()));
    emit NewReportFormSubmited(define);
    close();
    // The window stays alive until the event loop runs again, so directly connected slots have
    // returned by then.
    deleteLater();
}
