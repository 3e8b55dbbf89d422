/*
 * Builds a small fixed-size window with a read-only text and an OK button, and fills it anew for
 * each notice. The constructor sets up the widgets once, and both ways of closing only hide the
 * window. onShowInfo then replaces the text, brings the window to the front and centres it.
 */
#include "tl_version_info.h"

#include "tl_basic_button.h"
#include "tl_log_line.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TLVersionInfo::TLVersionInfo(QWidget *parent)
    : BasicWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetTitle(tr("Version Update"));
    setFixedSize(370, 300);
    SetMinButtonVisible(false);

    m_text = new BasicDpiAwareWidget<QTextEdit>(GetContentWidget());
    m_text->setReadOnly(true);
    QFont font = m_text->font();
    font.setPixelSize(ScaleTruncated(14, GetDpiScale()));
    m_text->setFont(font);
    m_text->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: "
        "6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));

    auto *ok = new BasicButton(tr("OK"), 0, 4, GetContentWidget());
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addStretch();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(10);
    layout->setContentsMargins(20, 5, 20, 10);
    layout->addWidget(m_text);
    layout->addSpacing(20);
    layout->addLayout(row);
    layout->setAlignment(row, Qt::AlignBottom);

    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::hide);
}

TLVersionInfo::~TLVersionInfo() = default;

void TLVersionInfo::onShowInfo(QString text)
{
    TL_LOG_INFO << "TLVersionInfo::onShowInfo";
    // The service's text is shown as it is, never as markup.
    m_text->setPlainText(text);
    // Alignment belongs to the text blocks, which setPlainText has just replaced, so it is applied
    // after the text and to the whole document. Merging changes the alignment and leaves the other
    // block properties alone.
    QTextCursor cursor(m_text->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    showNormal();
    activateWindow();
    // Half of the space left over on each axis: 1920 by 1040 available and a window of 370 by 300
    // give the position (775, 370).
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    MoveTo(QPoint((available.width() - width()) / 2, (available.height() - height()) / 2));
}
