/*
 * Builds the Contacts window and keeps it in step with its lists. Tab headings and a stack of two
 * lists fill the left side, a stack of two cards the right; index 0 is internal and 1 external in
 * both stacks, and onCurrentIndex moves them together. A click in a list arrives as a signal
 * carrying the contact, whose fields are copied into the card by field name. The lists also report
 * waiting updates, shown as badges on the headings, and ask for a card to be cleared. The window
 * is reached through g_contact, which is reset as soon as closing starts.
 */
#include "contact.h"

#include "bridge/tl_bllcontroller.h"
#include "contact_card.h"
#include "contact_external.h"
#include "contactinter.h"
#include "org_middle_space_line.h"
#include "tl_basic_badge_number.h"
#include "org_window_frame.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The window GetInstance hands out; null before the first call and again once that window has been
// released or destroyed.
Contact *g_contact = nullptr;

} // namespace

// Title and badge share an inner widget that is centred as one block. A hidden badge takes no room
// in the layout, so the title stands in the middle alone and moves a little when the badge
// appears.
ContactTitleItem::ContactTitleItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , titleLabel(new BasicDpiAwareWidget<QLabel>)
    , badge(new BasicBadgeNumber(0, this))
{
    QFont base = font();
    base.setPixelSize(14);
    setFont(base);
    // Makes Qt send the hover events that event() then absorbs.
    setAttribute(Qt::WA_Hover);
    // A QWidget subclass needs this attribute to paint a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    titleLabel->setStyleSheet(QStringLiteral("color:rgb(128, 128, 128);"));
    titleLabel->SetScaledFont(base);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setTextFormat(Qt::PlainText);
    badge->SetNumber(-1);
    badge->hide();
    auto *inner = new QWidget(this);
    auto *innerLayout = new QHBoxLayout(inner);
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->addWidget(titleLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    innerLayout->addSpacing(1);
    innerLayout->addWidget(badge, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(inner, 0, Qt::AlignCenter);
    layout->addStretch();
}

ContactTitleItem::~ContactTitleItem() = default;

void ContactTitleItem::SetTitle(const QString &text)
{
    titleLabel->setText(text);
    SetRichTextToolTip(this, text);
}

// Each call replaces the label's whole style sheet, so the blue of a selected tab and the grey of
// an unselected one never add up.
void ContactTitleItem::SetSelected(bool selected)
{
    titleLabel->setStyleSheet(selected ? QStringLiteral("color:rgb(5, 153, 233);") : QStringLiteral("color:rgb(128, 128, 128);"));
}

void ContactTitleItem::SetBadgeVisible(bool visible)
{
    badge->setVisible(visible);
}

// Returning true marks hover events as handled, so the base class does not see them. Everything
// else has to go on to the base, which also dispatches mouse presses to mousePressEvent.
bool ContactTitleItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return true;
    default:
        return BasicDpiAwareWidget<QWidget>::event(event);
    }
}

// The signal comes on the press itself, not on the release. Other buttons keep the base behaviour.
void ContactTitleItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}

// The parent counts just for the call that creates the window; while one exists, it is returned
// and the argument is ignored.
Contact *Contact::GetInstance(QWidget *parent)
{
    if (!g_contact)
        g_contact = new Contact(parent);
    return g_contact;
}

bool Contact::HasInstance()
{
    return g_contact != nullptr;
}

Contact::Contact(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
{
    SetUpOrganisationWindow(this, tr("Contacts"));
    setupUI();
    // The dialog's own close signal and closeEvent both end in Release, so either way of closing
    // gives up the instance.
    connect(this, &BasicDialog::CloseWnd, this, &Contact::onCloseWnd);
}

// Deletion is deferred, so GetInstance may have made a newer window by the time this runs. The
// comparison keeps the old window from wiping the pointer to the new one. It also covers a window
// destroyed by its parent without Release.
Contact::~Contact()
{
    if (g_contact == this)
        g_contact = nullptr;
}

void Contact::setupUI()
{
    const double scale = dpi_scale_;
    auto *columns = new QHBoxLayout(GetContentWidget());
    columns->setSpacing(0);
    columns->setContentsMargins(0, 0, 0, ScaleTruncated(10, scale));

    auto *left = new QWidget(GetContentWidget());
    left->setFixedWidth(ScaleTruncated(300, scale));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *tabRow = new QWidget(left);
    tabRow->setFixedHeight(ScaleTruncated(45, scale));
    leftLayout->addWidget(tabRow);
    auto *listArea = new QWidget(left);
    leftLayout->addWidget(listArea, 1);

    // These queries give the badges their first state; later changes come from the lists through
    // emgUpdateStatus.
    BLLController *controller = BLLController::GetInstance();
    BllGetInternalContactorStructOut internalState;
    controller->BllGetInternalContactor(&internalState);
    BllGetExtContactsStatusStructOut externalState;
    controller->BllGetExtContactsStatus(&externalState);

    internalTitle = new ContactTitleItem(tabRow);
    internalTitle->SetTitle(tr("Internal"));
    internalTitle->SetSelected(true);
    internalTitle->SetBadgeVisible(internalState.is_updata);
    externalTitle = new ContactTitleItem(tabRow);
    externalTitle->SetTitle(tr("External"));
    externalTitle->SetSelected(false);
    externalTitle->SetBadgeVisible(externalState.is_updata);

    BllGetExtContactsStatusStructOut permission;
    controller->BllGetExtContactsStatus(&permission);
    auto *tabs = new QHBoxLayout(tabRow);
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    // With the permission, both headings stand at the left and are connected to their click slots
    // further down. Without it, Internal stands alone between two stretches, in grey and without a
    // click slot, because there is no other tab to switch to.
    if (permission.permission) {
        tabs->addSpacing(ScaleTruncated(15, scale));
        tabs->addWidget(internalTitle);
        tabs->addSpacing(ScaleTruncated(30, scale));
        tabs->addWidget(externalTitle);
        tabs->addStretch();
    } else {
        tabs->addStretch();
        tabs->addWidget(internalTitle);
        tabs->addWidget(externalTitle);
        tabs->addStretch();
        internalTitle->SetSelected(false);
        externalTitle->hide();
    }

    externalList = new ContactExternal(this);
    internalList = new ContactInter(this);
    listStack = new QStackedLayout(listArea);
    listStack->setContentsMargins(0, 0, 0, 0);
    // The order of insertion sets the indexes onCurrentIndex relies on: internal 0, external 1.
    // The card pages below are added in the same order.
    listStack->addWidget(internalList);
    listStack->addWidget(externalList);

    externalCard = new UIExternalCard(this);
    internalCardPanel = new QWidget(this);
    permissionLabel = new BasicDpiAwareWidget<QLabel>(tr("Sorry, you don't have permission to check this contact."));
    permissionLabel->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    QFont font14 = permissionLabel->font();
    font14.setPixelSize(14);
    permissionLabel->SetScaledFont(font14);
    permissionLabel->hide();
    // The panel holds both the card and the permission label, and onInternalContactClicked shows
    // one or the other.
    internalCard = new UIInternalCard(internalCardPanel);
    auto *panelLayout = new QVBoxLayout(internalCardPanel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(permissionLabel, 0, Qt::AlignHCenter);
    panelLayout->addWidget(internalCard);

    auto *right = new QWidget(GetContentWidget());
    auto *cards = new QWidget(right);
    cardStack = new QStackedLayout(cards);
    cardStack->setContentsMargins(0, 0, 0, 0);
    // Each card sits on a page of its own, so that showing a page does not
    // show a card that no click has filled.
    for (QWidget *card : {static_cast<QWidget *>(internalCardPanel), static_cast<QWidget *>(externalCard)}) {
        auto *cardPage = new QWidget(cards);
        auto *pageLayout = new QVBoxLayout(cardPage);
        pageLayout->setSpacing(0);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(card);
        cardStack->addWidget(cardPage);
    }
    cardStack->setCurrentIndex(0);
    auto *line = new QWidget(right);
    line->setFixedHeight(ScaleTruncated(2, scale));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219);"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addSpacing(ScaleTruncated(45, scale));
    rightLayout->addWidget(line);
    rightLayout->addWidget(cards, 1);

    columns->addWidget(left);
    columns->addWidget(new OrgMiddleSpaceLine(GetContentWidget()));
    columns->addWidget(right, 1);

    // An explicitly hidden widget stays hidden when its parent is shown, so the window opens
    // without a card until a contact is clicked.
    internalCardPanel->hide();
    externalCard->hide();

    if (permission.permission) {
        connect(internalTitle, &ContactTitleItem::clicked, this, &Contact::onIntTitleItemClicked);
        connect(externalTitle, &ContactTitleItem::clicked, this, &Contact::onExtTitleItemClicked);
    }
    connect(internalList, &ContactInter::internalContactClicked, this, &Contact::onInternalContactClicked);
    connect(externalList, &ContactExternal::externalContactClicked, this, &Contact::onExternalContactClicked);
    connect(internalList, &ContactInter::emgUpdateStatus, this, &Contact::onInternalEmgUpdateStatus);
    connect(externalList, &ContactExternal::emgUpdateStatus, this, &Contact::onExternalEmgUpdateStatus);
    connect(internalList, &ContactInter::ClearInternalContact, this, &Contact::onClearInternalContact);
    connect(externalList, &ContactExternal::ClearExternalContact, this, &Contact::onClearExternalContact);
}

// The pointer is cleared first, so that a GetInstance call made before the deletion creates a new
// window instead of returning the dying one. deleteLater waits for the event loop, which lets the
// window's own slots and event handlers call this and still finish. A second call on the same
// window does not delete it twice.
void Contact::Release()
{
    if (g_contact == this)
        g_contact = nullptr;
    deleteLater();
}

void Contact::onCloseWnd()
{
    Release();
}

void Contact::closeEvent(QCloseEvent *event)
{
    Release();
    // The object still exists here, since Release merely scheduled its deletion.
    BasicDialog::closeEvent(event);
}

// Takes 0 or 1. The list being left loses its search text: going to 1 clears the internal search,
// going to 0 the external one. The cards are switched but not emptied, so a contact chosen earlier
// is shown again on return.
void Contact::onCurrentIndex(int index)
{
    internalTitle->SetSelected(index == 0);
    externalTitle->SetSelected(index == 1);
    listStack->setCurrentIndex(index);
    if (index == 0)
        externalList->ClearSearchText();
    else
        internalList->ClearSearchText();
    cardStack->setCurrentIndex(index);
}

void Contact::onIntTitleItemClicked()
{
    onCurrentIndex(0);
}

void Contact::onExtTitleItemClicked()
{
    onCurrentIndex(1);
}

// The panel is shown in both cases. Without show_permission the label takes the card's place and
// the method ends before any field is written.
void Contact::onInternalContactClicked(ContactorMemebrInfo contact)
{
    internalCardPanel->show();
    if (!contact.show_permission) {
        internalCard->hide();
        permissionLabel->show();
        return;
    }
    permissionLabel->hide();
    internalCard->show();
    // The first strings are the untranslated keys of UIInternalCard and must match them exactly,
    // because Item returns null for an unknown name and SetText needs a real item. Assistant is
    // filled from the gmail member.
    const QList<QPair<QString, QString>> fields{
        {"First Name", contact.first_name},       {"Last Name", contact.last_name},
        {"Email", contact.email},                 {"Contact Category", contact.contact_category},
        {"Phone Country Code", contact.phone_country_code}, {"Cell Phone", contact.cell_phone},
        {"Work Phone", contact.work_phone},       {"Work Extension", contact.work_extension},
        {"Home Phone", contact.home_phone},       {"Building Group", contact.building_group},
        {"Role Group", contact.role_group},       {"Crisis Group", contact.crisis_group},
        {"Assistant", contact.gmail}};
    for (const auto &field : fields)
        internalCard->Item(field.first)->SetText(field.second);
}

void Contact::onExternalContactClicked(ExtContactorInfo contact)
{
    externalCard->show();
    // The keys must match those of UIExternalCard. Name joins both parts with a space, so "Ann"
    // and "Lee" give "Ann Lee".
    const QList<QPair<QString, QString>> fields{
        {"Name", contact.firstname + QLatin1Char(' ') + contact.lastname},
        {"Title", contact.title},
        {"Category", contact.category},
        {"Phone Country Code", contact.countrycode},
        {"Work Phone", contact.workphone},
        {"Cell Phone", contact.cellphone},
        {"Bus Phone", contact.busphone},
        {"Bus Phone Ext", contact.busphoneext},
        {"Home Phone", contact.homephone},
        {"Email", contact.email},
        {"Company", contact.companyname},
        {"Description", contact.descriptionbox}};
    for (const auto &field : fields)
        externalCard->Item(field.first)->SetText(field.second);
}

void Contact::onInternalEmgUpdateStatus(bool is_need_update)
{
    internalTitle->SetBadgeVisible(is_need_update);
}

void Contact::onExternalEmgUpdateStatus(bool is_need_update)
{
    TL_LOG_DEBUG << is_need_update;
    externalTitle->SetBadgeVisible(is_need_update);
}

// Blanks the card as well as hiding it, so no value of the former contact remains; the next
// permitted click shows it again.
void Contact::onClearInternalContact()
{
    internalCard->hide();
    internalCard->Clear();
}

// ContactExternal emits the signal for this after a finished download, before it reloads, as the
// contact on the card may be absent from the new data.
void Contact::onClearExternalContact()
{
    externalCard->hide();
    externalCard->Clear();
}
