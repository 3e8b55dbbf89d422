/*
 * Shows a single About box with the version and links to the service's pages. getInstance creates
 * the dialog or shows the existing one, initAbout lays it out and connects the labels, and the
 * link slots open addresses outside the client. A file-level pointer tracks the live dialog;
 * onCloseDlg clears it and schedules the deletion, so the next getInstance builds a new box.
 */
#include "ui_about.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_client_build.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"
#include "ui_label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

UI_About *g_instance = nullptr;
int g_versionClicks = 0; // outlives the dialog

// Copies the base font, so family and style stay and only the size changes.
QFont PixelFont(const QFont &base, int px, double scale)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(px, scale));
    return font;
}

// Asks the controller on each call. The terms and privacy slots thus use the address current at
// the click, while the features link keeps the one from when the box was built.
BllGetUrlByTypeStructOut PageUrls()
{
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    return urls;
}

} // namespace

ClickableVersionLabel::ClickableVersionLabel(QWidget *parent)
    : BasicDpiAwareWidget<QLabel>(parent)
{
}

// Neither the button nor the position is looked at, so releasing the right button counts as a
// click too.
void ClickableVersionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    emit clicked();
}

// The parent matters only when the dialog is created; while one exists, the argument is ignored
// and that dialog is shown again.
UI_About *UI_About::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UI_About::getInstance";
    if (!g_instance)
        g_instance = new UI_About(parent);
    g_instance->show();
    return g_instance;
}

bool UI_About::HasInstance()
{
    return g_instance != nullptr;
}

UI_About::UI_About(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(80, 65, 0, 20))
{
    initAbout();
}

UI_About::~UI_About()
{
    // The pointer may already belong to a newer dialog, because onCloseDlg clears it and the
    // deletion comes later. Without the comparison the old dialog's end would make the new one
    // unreachable.
    if (g_instance == this)
        g_instance = nullptr;
}

void UI_About::initAbout()
{
    TL_LOG_INFO << "UI_About::initAbout";
    const BllGetUrlByTypeStructOut urls = PageUrls();
    TL_LOG_INFO << "faq:" << UrlForLog(QUrl(urls.faq)) << "features:" << UrlForLog(QUrl(urls.features));
    SetTitle(tr("About"));
    // Changing the flags of a visible window hides it, so this is done before getInstance calls
    // show().
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    HideMaxButton();
    SetTitleIconVisible(false);
    SetScaledFixedSize(420, 350);
    SetFrameContentsMargins(0, 0, 0, 0);
    SetScaledSpacing(0);
    const double scale = GetDpiScale();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(40, scale), 0, ScaleTruncated(40, scale), 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addSpacing(ScaleTruncated(20, scale));

    auto *logoBox = new QWidget(GetContentWidget());
    logoBox->setFixedSize(ScaleTruncated(110, scale), ScaleTruncated(120, scale));
    auto *logoRow = new QHBoxLayout(logoBox);
    logoRow->setSpacing(0);
    logoRow->setContentsMargins(0, 0, 0, 0);
    auto *logo = new TLLabel(logoBox);
    logo->setCursor(Qt::ArrowCursor);
    logo->setFocusPolicy(Qt::NoFocus);
    logo->setFixedSize(logoBox->size());
    logo->SetImageFile(QStringLiteral(":/common/tolvaren_logo_vertical.png"));
    logoRow->addWidget(logo);
    layout->addWidget(logoBox, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(10, scale));

    m_version = new ClickableVersionLabel(GetContentWidget());
    m_version->setText(ClientShortVersion());
    m_version->setFont(PixelFont(font(), 14, scale));
    layout->addWidget(m_version, 0, Qt::AlignHCenter);
    // The stretch factors, 1 here and 2 below the features link, divide the spare height: of 90
    // spare pixels 30 go above the link and 60 below it.
    layout->addStretch(1);

    m_features = new QLabel(GetContentWidget());
    m_features->setContextMenuPolicy(Qt::NoContextMenu);
    m_features->setAlignment(Qt::AlignCenter);
    m_features->setFont(PixelFont(font(), 14, scale));
    m_features->setTextFormat(Qt::RichText);
    // The address sits inside an HTML attribute, where a quotation mark would end it, hence the
    // escaping. Both values go into one arg() call, which fills them in a single pass; with
    // chained calls a percent escape such as %20 in the address could be taken for a place marker.
    m_features->setText(QStringLiteral("<a href=\"%1\" style=\"text-decoration: none\"><font color=#0E71FF>%2</font></a>")
                            .arg(urls.features.toHtmlEscaped(), tr("Features")));
    layout->addWidget(m_features, 0, Qt::AlignHCenter);
    layout->addStretch(2);

    // The anchors passed in have no href, so linkActivated would not fire for them. These labels
    // report through clicked instead, and the hand cursor is set explicitly.
    const auto linkLabel = [this, scale](const QString &html) {
        auto *label = new UILabel(GetContentWidget(), false);
        label->setContextMenuPolicy(Qt::NoContextMenu);
        label->setStyleSheet(QStringLiteral("color:rgb(128, 128, 128);"));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(ScaleTruncated(20, scale));
        label->setCursor(Qt::PointingHandCursor);
        label->setFont(PixelFont(font(), 14, scale));
        label->setTextFormat(Qt::RichText);
        label->setText(html);
        return label;
    };
    m_terms = linkLabel(tr("<a style=\"text-decoration:none;color:rgb(14, 113, 255);\">Tolvaren Terms</a> & "));
    m_privacy = linkLabel(tr("<a style=\"text-decoration:none;color:rgb(14, 113, 255);\">Privacy Policy</a>"));
    auto *links = new QHBoxLayout;
    links->setSpacing(0);
    links->addStretch();
    links->addWidget(m_terms);
    links->addWidget(m_privacy);
    links->addStretch();
    layout->addLayout(links);
    layout->addSpacing(static_cast<int>(2 * scale));

    auto *copyright = new QLabel(GetContentWidget());
    copyright->setTextFormat(Qt::RichText);
    copyright->setStyleSheet(QStringLiteral("color:rgb(128, 128, 128);"));
    copyright->setFont(PixelFont(font(), 12, scale));
    copyright->setAlignment(Qt::AlignCenter);
    copyright->setText(tr("Copyright &copy; 2026 Tolvaren. All rights reserved."));
    layout->addWidget(copyright, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(25, scale));

    connect(m_version, &ClickableVersionLabel::clicked, this, &UI_About::onVersionNameClicked);
    connect(m_features, &QLabel::linkActivated, this, &UI_About::onFeaturesLabelLinkActivated);
    connect(m_terms, &UILabel::clicked, this, &UI_About::onTermsLabelLinkActivated);
    connect(m_privacy, &UILabel::clicked, this, &UI_About::onPrivacyLabelLinkActivated);
    connect(this, &BasicDialog::CloseWnd, this, &UI_About::onCloseDlg);
}

void UI_About::onVersionNameClicked()
{
    // The first ten clicks return here; the eleventh makes the count 11 and shows the full build.
    // As the count is not tied to a dialog, six clicks in one box and five in the next also reach
    // it.
    if (++g_versionClicks <= 10)
        return;
    m_version->setText(ClientBuildVersion());
    g_versionClicks = 0;
}

void UI_About::onFeaturesLabelLinkActivated(QString link_title)
{
    if (!link_title.isEmpty())
        OpenWebAddressOutside(QUrl(link_title));
}

void UI_About::onTermsLabelLinkActivated()
{
    const QString terms = PageUrls().terms;
    TL_LOG_INFO << "terms:" << UrlForLog(QUrl(terms));
    OpenWebAddressOutside(QUrl(terms));
}

void UI_About::onPrivacyLabelLinkActivated()
{
    const QString privacy = PageUrls().privacy;
    TL_LOG_INFO << "privacy:" << UrlForLog(QUrl(privacy));
    OpenWebAddressOutside(QUrl(privacy));
}

void UI_About::onCloseDlg()
{
    TL_LOG_INFO << "UI_About::onCloseDlg";
    if (!g_instance)
        return;
    TL_LOG_INFO << "UI_About::getUnInstance";
    UI_About *dialog = g_instance;
    // Cleared before close(), so a repeated call returns at the check above and getInstance no
    // longer hands out the closing dialog.
    g_instance = nullptr;
    dialog->close();
    // Deferred, because this slot can be running from a signal of the dialog being deleted.
    dialog->deleteLater();
}
