/*
 * Shows the single update dialog, on a new-version page or a latest-version page chosen by the
 * type in the shared UpdateNotice. The constructor builds both pages, so RefreshContent can switch
 * between them. getInstance creates and shows the dialog, but the notice text stays empty until
 * RefreshContent copies it in and grows the window to fit. The buttons and the close signal lead
 * to getUnInstance, which drops the shared pointer first and has the dialog deleted later.
 */
#include "ui_update.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_client_build.h"
#include "tl_client_version_source.h"
#include "tl_log_line.h"
#include "tl_update_cilent_info.h"
#include "tl_update_notice.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

UI_Update *g_instance = nullptr;

bool IsClientUpdate()
{
    return UpdateNotice.type == QLatin1String("client_update");
}

QPushButton *Logo(QWidget *parent, const QString &path, int w, int h, double scale)
{
    auto *logo = new QPushButton(parent);
    logo->setFlat(true);
    logo->setStyleSheet(QStringLiteral("border: none;"));
    logo->setFocusPolicy(Qt::NoFocus);
    const QSize size(ScaleTruncated(w, scale), ScaleTruncated(h, scale));
    logo->setIcon(QIcon(QPixmap(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    logo->setIconSize(size);
    logo->setFixedSize(size);
    return logo;
}

QFont PixelFont(const QFont &base, int px, double scale)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(px, scale));
    return font;
}

} // namespace

// The parent counts only when the dialog is created; a later call shows the existing one again and
// leaves its content as it was.
UI_Update *UI_Update::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UI_Update::getInstance";
    if (!g_instance)
        g_instance = new UI_Update(parent);
    g_instance->show();
    return g_instance;
}

void UI_Update::getUnInstance()
{
    if (!g_instance)
        return;
    TL_LOG_INFO << "UI_Update::getUnInstance";
    // The pointer is cleared before close(), so a nested call made while closing returns at the
    // check above. Deletion waits for the event loop, because the caller may be a slot run by one
    // of the dialog's own buttons.
    UI_Update *dialog = g_instance;
    g_instance = nullptr;
    dialog->close();
    dialog->deleteLater();
}

bool UI_Update::HasInstance()
{
    return g_instance != nullptr;
}

UI_Update::UI_Update(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(80, 65, 0, 20))
{
    SetTitle(tr("Update"));
    HideMaxButton();
    SetTitleIconVisible(false);
    const double scale = GetDpiScale();
    // Before scaling, the latest-version dialog is fixed at 420 by 350, while the other is 500
    // wide and may grow from 500 to 600 high, the room RefreshContent uses for long notices.
    if (!IsClientUpdate()) {
        SetScaledFixedSize(420, 350);
    } else {
        SetFrameFixedWidth(500);
        setMinimumHeight(ScaleTruncated(500, scale));
        setMaximumHeight(ScaleTruncated(600, scale));
    }
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedLayout;
    m_pages->setContentsMargins(0, 0, 0, 0);
    // The order sets the page numbers used elsewhere: 0 is the new version, 1 the latest. The
    // connections below need the button and label that the first builder makes.
    m_pages->addWidget(BuildNewVersionPage());
    m_pages->addWidget(BuildLatestVersionPage());
    layout->addLayout(m_pages);

    connect(BLLController::GetInstance(), &BLLController::SigClientVersionInfo, this,
            &UI_Update::onSigClientVersionInfo);
    connect(m_updateButton, &QPushButton::clicked, this, &UI_Update::onUpdateBtnClicked);
    connect(m_versionMessage, &QLabel::linkActivated, this, &UI_Update::onNewVersionLabelLinkActivated);
    connect(this, &BasicDialog::CloseWnd, this, &UI_Update::onCloseDlg);
    m_pages->setCurrentIndex(IsClientUpdate() ? 0 : 1);
}

UI_Update::~UI_Update()
{
    // Another dialog may have been created while this one waited for deletion, and the check keeps
    // that one's pointer. Clearing here also covers a parent that deletes the dialog without
    // getUnInstance.
    if (g_instance == this)
        g_instance = nullptr;
}

QWidget *UI_Update::BuildNewVersionPage()
{
    const double scale = GetDpiScale();
    auto *page = new QWidget(GetContentWidget());
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(40, scale), 0, ScaleTruncated(40, scale), 0);
    column->addSpacing(ScaleTruncated(30, scale));
    column->addWidget(Logo(page, QStringLiteral(":/common/tolvaren_logo_horizontal.png"), 92, 26, scale), 0,
                      Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(35, scale));

    m_versionMessage = new QLabel(page);
    m_versionMessage->setFixedSize(ScaleTruncated(400, scale), ScaleTruncated(48, scale));
    m_versionMessage->setFont(PixelFont(font(), 14, scale));
    m_versionMessage->setAlignment(Qt::AlignCenter);
    m_versionMessage->setWordWrap(true);
    m_versionMessage->setStyleSheet(
        QStringLiteral("background-color: rgb(245, 245, 245);border-radius: %1px").arg(static_cast<int>(24 * scale)));
    QString version;
    QString url;
    AdvertisedClientVersion(&version, &url);
    if (version.isEmpty()) {
        m_versionMessage->setTextFormat(Qt::PlainText);
        m_versionMessage->setText(QStringLiteral("A new version available."));
    } else {
        // The service's version and address go in escaped.
        m_versionMessage->setTextFormat(Qt::RichText);
        // Both values go in through one arg call, so a sequence such as %2 inside the address is
        // not taken for the place of the version.
        m_versionMessage->setText(
            QStringLiteral("The new version <a href=\"%1\"style=\"text-decoration:none; color:rgb(14, 113, 255);\">%2</a>"
                           " is available for updating.")
                .arg(url.toHtmlEscaped(), version.toHtmlEscaped()));
    }
    column->addWidget(m_versionMessage, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(35, scale));

    m_text = new BasicDpiAwareWidget<QTextEdit>(page);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->viewport()->setCursor(Qt::ArrowCursor);
    m_text->verticalScrollBar()->setSingleStep(ScaleTruncated(10, scale));
    m_text->setFont(PixelFont(font(), 14, scale));
    m_text->setFixedWidth(ScaleTruncated(420, scale));
    m_text->setMinimumHeight(ScaleTruncated(145, scale));
    m_text->setMaximumHeight(ScaleTruncated(300, scale));
    m_text->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84); background-color: white; border: none;"));
    // Qt's default margin would otherwise count in the document height that RefreshContent
    // measures.
    m_text->document()->setDocumentMargin(0);
    column->addWidget(m_text, 1, Qt::AlignHCenter);
    column->addStretch();
    column->addSpacing(ScaleTruncated(35, scale));

    m_updateButton = new BasicButton(tr("Update"), 0, 4, page);
    column->addWidget(m_updateButton, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(25, scale));
    return page;
}

QWidget *UI_Update::BuildLatestVersionPage()
{
    const double scale = GetDpiScale();
    auto *page = new QWidget(GetContentWidget());
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(40, scale), 0, ScaleTruncated(40, scale), 0);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addWidget(Logo(page, QStringLiteral(":/common/tolvaren_logo_vertical.png"), 110, 120, scale), 0,
                      Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    auto *version = new QLabel(ClientShortVersion(), page);
    version->setAlignment(Qt::AlignCenter);
    version->setFont(PixelFont(font(), 14, scale));
    column->addWidget(version, 0, Qt::AlignHCenter);
    // The spare height is shared one to two: of 90 free pixels, 30 go above the line below and 60
    // beneath it.
    column->addStretch(1);
    auto *latest = new QLabel(tr("This is the latest version."), page);
    latest->setFont(PixelFont(font(), 14, scale));
    column->addWidget(latest, 0, Qt::AlignHCenter);
    column->addStretch(2);
    auto *ok = new BasicButton(tr("OK"), 0, 4, page);
    connect(ok, &QPushButton::clicked, this, &UI_Update::onCloseDlg);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(25, scale));
    return page;
}

int UI_Update::CurrentPage() const
{
    return m_pages->currentIndex();
}

void UI_Update::RefreshContent()
{
    if (!IsClientUpdate()) {
        m_pages->setCurrentIndex(1);
        m_updateButton->SetEnabled(false);
        return;
    }
    m_pages->setCurrentIndex(0);
    m_updateButton->SetEnabled(true);
    QString text;
    const QStringList &lines = UpdateNotice.info_list;
    for (int i = 0; i < lines.size(); ++i) {
        // Blank entries are skipped, and a kept entry is followed by an empty line unless it is
        // the last of the list: "A", "", "B" becomes A, an empty line, B.
        if (lines.at(i).trimmed().isEmpty())
            continue;
        text += lines.at(i);
        if (i != lines.size() - 1)
            text += QStringLiteral("\n\n");
    }
    m_text->setPlainText(text);

    const double scale = GetDpiScale();
    // Wrapping decides the height, so the width must be set before the size is read. A viewport
    // that has no width yet is replaced by the widget's own width.
    m_text->document()->setTextWidth(m_text->viewport()->width() > 0 ? m_text->viewport()->width() : m_text->width());
    const int needed = static_cast<int>(scale * m_text->document()->size().height());
    if (needed <= m_text->minimumHeight())
        return;
    // The window grows by what the text lacks, up to its maximum. At scale 1 a needed height of
    // 200 against the minimum of 145 gives 500 + 55 = 555, and 300 gives 655, cut to 600.
    const int height = qMin(minimumHeight() + (needed - m_text->minimumHeight()), maximumHeight());
    resize(width(), height);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Centred across but placed above the middle: with 1040 available and a height of 600, the top
    // is 440 / 2 * 3 / 4 = 165 instead of 220.
    MoveTo((available.width() - width()) / 2, (available.height() - height) / 2 * 3 / 4);
}

void UI_Update::onUpdateBtnClicked()
{
    // Copied before the dialog closes, so nothing that runs during the close can change the
    // addresses handed on.
    const QString url = UpdateNotice.url;
    const QString ipUrl = UpdateNotice.ip_url;
    getUnInstance();
    TLUpdateCilentInfo::GetInstance()->onUpdata(url, ipUrl);
}

void UI_Update::onCloseDlg()
{
    TL_LOG_INFO << "UI_Update::onCloseDlg";
    getUnInstance();
}

// The label reports the link's href, so the argument is the advertised address and not the version
// text the user sees.
void UI_Update::onNewVersionLabelLinkActivated(QString link_title)
{
    TL_LOG_INFO << "UI_Update link:" << UrlForLog(QUrl(link_title));
    if (!link_title.isEmpty())
        OpenWebAddressOutside(QUrl(link_title));
}

// Only the button follows this signal: an empty version disables it, while the page, the text and
// the address stay as they are.
void UI_Update::onSigClientVersionInfo(QString ver, QString)
{
    m_updateButton->SetEnabled(!ver.isEmpty());
}
