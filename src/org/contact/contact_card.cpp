/*
 * Builds the contact cards as columns of labelled, read-only fields. A card is given a list of
 * field names, creates one item for each and keeps it in a map under the untranslated name, while
 * the label shows the translation. Callers fetch an item by that name and set its text, which also
 * renews the tool tip. The two concrete cards differ just in their names and layout order.
 */
#include "contact_card.h"

#include "tl_rich_text_tool_tip.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Serves both as the longest text left on one line and as the line length for texts over
// kTwoLines.
constexpr int kOneLine = 60;
constexpr int kTwoLines = 100;

} // namespace

// Lengths are in QString units, and breaks fall by count, not at words. A value of 60 stays whole,
// 75 splits into 37 and 38, and 130 gives lines of 60, 60 and 10. An empty value returns empty.
QString CardToolTipText(const QString &value)
{
    if (value.size() <= kOneLine)
        return value;
    if (value.size() <= kTwoLines)
        return value.left(value.size() / 2) + QLatin1Char('\n') + value.mid(value.size() / 2);
    QStringList lines;
    for (int at = 0; at < value.size(); at += kOneLine)
        lines << value.mid(at, kOneLine);
    return lines.join(QLatin1Char('\n'));
}

UIContactCardItem::UIContactCardItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , fieldLabel(new BasicDpiAwareWidget<QLabel>(this))
    , valueEdit(new BasicDpiAwareWidget<QLineEdit>(this))
{
    const double scale = dpi_scale_;
    QFont font14 = font();
    font14.setPixelSize(14);
    fieldLabel->SetScaledFont(font14);
    fieldLabel->setTextFormat(Qt::PlainText);
    valueEdit->SetScaledFont(font14);
    // Read-only still lets the user select and copy the value.
    valueEdit->setReadOnly(true);
    valueEdit->setFixedHeight(ScaleTruncated(30, scale));
    valueEdit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleTruncated(10, scale), 0, 0, 0);
    layout->addWidget(fieldLabel);
    layout->addSpacing(ScaleTruncated(38, scale));
    layout->addWidget(valueEdit);
}

UIContactCardItem::~UIContactCardItem() = default;

void UIContactCardItem::SetText(const QString &value)
{
    valueEdit->setText(value);
    // setText leaves the cursor at the end, which would scroll a long value to its tail.
    valueEdit->setCursorPosition(0);
    SetRichTextToolTip(valueEdit, CardToolTipText(value));
}

// A non-empty layoutOrder has to name every entry of fields, spelled the same. A field left out
// would be created but not placed by the layout, and an unknown name yields a null item.
UIContactCard::UIContactCard(const QStringList &fields, const QStringList &layoutOrder, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = dpi_scale_;
    for (const QString &field : fields) {
        auto *item = new UIContactCardItem(this);
        // The context "UIContactCard" is the one used by the QT_TRANSLATE_NOOP marks below; with
        // another context the translations would not be found.
        item->fieldLabel->setText(QCoreApplication::translate("UIContactCard", field.toUtf8().constData()));
        // One fixed label width makes the value boxes of all rows start at the same place.
        item->fieldLabel->setFixedWidth(ScaleTruncated(150, scale));
        items.insert(field, item);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(2, scale), ScaleTruncated(10, scale), ScaleTruncated(20, scale), 0);
    for (const QString &field : layoutOrder.isEmpty() ? fields : layoutOrder)
        layout->addWidget(items.value(field));
    layout->addStretch();
}

UIContactCard::~UIContactCard() = default;

// Going through SetText resets the tool tips along with the values. The items themselves stay, so
// pointers to them remain valid.
void UIContactCard::Clear()
{
    for (UIContactCardItem *item : qAsConst(items))
        item->SetText(QString());
}

// The two lists hold the same thirteen names in different order: Email is created tenth but laid
// out third. Just the first list carries translation marks, which is enough as labels are made
// from it. A new field belongs in both lists and in Contact::onInternalContactClicked.
UIInternalCard::UIInternalCard(QWidget *parent)
    : UIContactCard({QT_TRANSLATE_NOOP("UIContactCard", "First Name"), QT_TRANSLATE_NOOP("UIContactCard", "Last Name"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Contact Category"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Phone Country Code"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Cell Phone"), QT_TRANSLATE_NOOP("UIContactCard", "Work Phone"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Work Extension"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Home Phone"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Building Group"), QT_TRANSLATE_NOOP("UIContactCard", "Email"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Role Group"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Crisis Group"), QT_TRANSLATE_NOOP("UIContactCard", "Assistant")},
                    {"First Name", "Last Name", "Email", "Contact Category", "Phone Country Code", "Cell Phone",
                     "Work Phone", "Work Extension", "Home Phone", "Building Group", "Role Group", "Crisis Group",
                     "Assistant"},
                    parent)
{
}

// The empty second list makes the base class lay the fields out in creation order.
// Contact::onExternalContactClicked fills them by these same names.
UIExternalCard::UIExternalCard(QWidget *parent)
    : UIContactCard({QT_TRANSLATE_NOOP("UIContactCard", "Name"), QT_TRANSLATE_NOOP("UIContactCard", "Title"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Category"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Phone Country Code"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Work Phone"), QT_TRANSLATE_NOOP("UIContactCard", "Cell Phone"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Bus Phone"), QT_TRANSLATE_NOOP("UIContactCard", "Bus Phone Ext"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Home Phone"), QT_TRANSLATE_NOOP("UIContactCard", "Email"),
                     QT_TRANSLATE_NOOP("UIContactCard", "Company"), QT_TRANSLATE_NOOP("UIContactCard", "Description")},
                    {}, parent)
{
}
