/*
 * Builds one row of a list: a name label followed by an edit and a delete button, with a separator
 * below. The row keeps a copy of the record it stands for and turns a click into a signal, the
 * whole record for an edit and just its type string for a delete. The label and the record are
 * filled by separate calls, so the owner must set both for the row to show what its signals send.
 */
#include "tl_edit_tip_define.h"

#include "tl_dpi_scale.h"
#include "tl_group_form_widgets.h"
#include "tl_rich_text_tool_tip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Width before scaling, used both as the label's maximum and as the limit for eliding, so the
// shortened text fits the label. At a scale of 1.5 it comes to 570 pixels.
constexpr int kNameWidth = 380;

} // namespace

TLEditTipDefine::TLEditTipDefine(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_name(new BasicDpiAwareWidget<QLabel>(this))
{
    // Registered by name so that the record can also travel through queued signal connections,
    // which copy their arguments.
    qRegisterMetaType<EditTipDefineInfo>("EditTipDefineInfo");
    const double scale = GetDpiScale();
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(ScaleTruncated(14, scale));
    m_name->setFont(nameFont);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(false);
    m_name->setMaximumWidth(ScaleTruncated(kNameWidth, scale));
    m_edit = MakeRowIconButton(QStringLiteral(":/message/edit_blue_btn.png"), tr("Edit Report Type"), this, scale);
    m_delete = MakeRowIconButton(QStringLiteral(":/message/delete_red_btn.png"), tr("Delete Report Type"), this, scale);

    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_name);
    line->addStretch();
    line->addWidget(m_edit);
    line->addSpacing(ScaleTruncated(10, scale));
    line->addWidget(m_delete);
    QWidget *separator = MakeRowSeparator(this);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(line);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(separator);

    connect(m_edit, &QPushButton::clicked, this, &TLEditTipDefine::onEdit);
    connect(m_delete, &QPushButton::clicked, this, &TLEditTipDefine::onDelete);
    show();
}

TLEditTipDefine::~TLEditTipDefine() = default;

// Changes the label and tooltip but not the stored record. The tooltip gets the full name because
// the label may end in an ellipsis.
void TLEditTipDefine::SetTypeName(const QString &name)
{
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, ScaleTruncated(kNameWidth, GetDpiScale())));
    SetRichTextToolTip(m_name, name);
}

void TLEditTipDefine::onEdit()
{
    emit sigEdit(m_define);
}

// Sends the type from the stored record rather than the label's text, which may be shortened and
// would then no longer match.
void TLEditTipDefine::onDelete()
{
    emit sigDelete(m_define.type);
}
