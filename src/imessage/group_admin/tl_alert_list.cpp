/*
 * Shows alert types as a tree with their actions beneath, and emits the chosen one as a string.
 * The constructor builds and shows the window, then parseAlertXml asks BLLController for the types
 * and for the actions of each. A click on a type with actions only opens or closes it; a click on
 * an item without children emits OnAlertNameSelected and ends the window. The window deletes
 * itself after a choice or a close, so it must be made with new and its pointer not used
 * afterwards.
 */
#include "tl_alert_list.h"

#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "tl_basic_shadow_parameters.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 6;
// Hidden column holding the string to emit, so the visible text can be just the action's name.
constexpr int kResultColumn = 3;

const char kTreeStyle[] =
    "QTreeWidget::branch:has-children:!has-siblings:closed,        "
    "QTreeWidget::branch:closed:has-children:has-siblings{border-image: none; image: "
    "url(:/message/close_icon.png);}        QTreeWidget::branch:open:has-children:!has-siblings,        "
    "QTreeWidget::branch:open:has-children:has-siblings{border-image: none; image: url(:/message/open_icon.png);}     "
    "   QTreeWidget::item{height:%1px;}        QTreeWidget{border: none; }        QTreeWidget::item:hover {         "
    "         background-color: rgb(240, 240, 240);                    selection-background-color: rgb(240, 240, "
    "240);                  color: rgb(5,5,5);                  }        QTreeWidget::item:selected {              "
    "    background-color: rgb(230, 230, 230);                  selection-background-color: rgb(230, 230, 230);   "
    "               color: rgb(5,5,5);                  }";

// Starts from the widget's own font, so only the size differs.
QFont PixelFont(const QWidget *widget, int pixels, double scale)
{
    QFont font = widget->font();
    font.setPixelSize(ScaleTruncated(pixels, scale));
    return font;
}

} // namespace

TLAlertList::TLAlertList(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_tree(new BasicDpiAwareWidget<QTreeWidget>)
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Select Alert Type"));
    HideMaxButton();
    SetMinButtonVisible(false);
    setFocusPolicy(Qt::StrongFocus);
    SetFrameFixedSize(400, 220);

    m_tree->setParent(GetContentWidget());
    m_tree->header()->hide();
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setColumnCount(kColumns);
    for (int column = 1; column < kColumns; ++column)
        m_tree->setColumnHidden(column, true);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The style's %1 is the item height: at a scale of 1.5, 30 * 1.5 gives 45px.
    m_tree->setStyleSheet(QString::fromLatin1(kTreeStyle).arg(30 * scale, 0, 'g'));

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), ScaleTruncated(5, scale));
    layout->setSpacing(0);
    layout->addWidget(m_tree);
    show();

    connect(m_tree, &QTreeWidget::itemClicked, this, &TLAlertList::onAlertTree);
    connect(this, &BasicWidget::CloseWnd, this, &TLAlertList::onClose);
    parseAlertXml();
}

TLAlertList::~TLAlertList()
{
    TL_LOG_INFO << "tl_alert_list" << "TLAlertList::~TLAlertList" << "~TLAlertList";
}

void TLAlertList::parseAlertXml()
{
    const double scale = GetDpiScale();
    BLLController *bll = BLLController::GetInstance();
    BllGetAlertTypeStructOut types;
    bll->BllGetAlertType(&types);
    TL_LOG_DEBUG << "TLAlertList::parseAlertXml" << types.alert_type_arr.size();
    for (const AlertTypeInfo &type : qAsConst(types.alert_type_arr)) {
        auto *top = new QTreeWidgetItem(m_tree);
        // The font is set before the tool tip, whose metrics are taken from it.
        top->setFont(0, PixelFont(m_tree, 15, scale));
        top->setText(0, type.name);
        // Emitted as it stands when the type has no actions and is therefore itself a choice.
        top->setText(kResultColumn, type.name);
        top->setToolTip(0, RichTextToolTip(type.name, QFontMetrics(top->font(0))));
        top->setSizeHint(0, QSize(ScaleTruncated(280, scale), ScaleTruncated(35, scale)));
        BllGetAlertActionStructOut actions;
        bll->BllGetAlertAction(type.id.toUtf8(), &actions);
        for (const QString &action : qAsConst(actions.action_arr)) {
            auto *child = new QTreeWidgetItem(top);
            child->setText(0, action);
            // Type Fire with action Confirm gives Fire:Confirm. Both values go into one arg()
            // call, so a %2 inside a type's name isn't replaced by the action.
            child->setText(kResultColumn, QStringLiteral("%1:%2").arg(type.name, action));
            child->setFont(0, PixelFont(m_tree, 14, scale));
            child->setToolTip(0, RichTextToolTip(action, QFontMetrics(child->font(0))));
            child->setForeground(0, QColor(102, 107, 113));
            child->setSizeHint(0, QSize(ScaleTruncated(280, scale), ScaleTruncated(35, scale)));
        }
    }
    // Sorts by the visible text, the actions within each type as well as the types.
    m_tree->sortItems(0, Qt::AscendingOrder);
}

void TLAlertList::onAlertTree(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    item->setExpanded(!item->isExpanded());
    if (item->childCount() > 0)
        return;
    // The receiver must not delete this window inside the signal, because close() and
    // deleteLater() still run on it.
    emit OnAlertNameSelected(item->text(kResultColumn));
    close();
    deleteLater();
}

void TLAlertList::onClose()
{
    close();
    deleteLater();
}
