#include "choose_country_code.h"

#include "tl_country_calling_codes.h"
#include "tl_log_line.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

ChooseCountryCode *g_chooser = nullptr;

} // namespace

ChooseCountryCode *ChooseCountryCode::GetInstance(QWidget *parent)
{
    if (!g_chooser) {
        g_chooser = new ChooseCountryCode(parent);
        g_chooser->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }
    return g_chooser;
}

bool ChooseCountryCode::HasInstance()
{
    return g_chooser != nullptr;
}

void ChooseCountryCode::GetUnInstance()
{
    TL_LOG_DEBUG << "ChooseCountryCode::GetUnInstance";
    if (!g_chooser)
        return;
    ChooseCountryCode *chooser = g_chooser;
    g_chooser = nullptr;
    chooser->close();
    chooser->deleteLater();
}

ChooseCountryCode::ChooseCountryCode(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
    , tree_(new BasicDpiAwareWidget<QTreeWidget>(GetContentWidget()))
{
    SetMinButtonVisible(false);
    HideMaxButton();
    SetTitle(tr("Choose Region"));
    // Scaled like every length of the chooser, and not resizable.
    setFixedSize(ScaleSize(QSize(400, 607), dpi_scale_));
    tree_->setHeaderHidden(true);
    tree_->setFocusPolicy(Qt::NoFocus);
    tree_->setColumnCount(2);
    tree_->setColumnHidden(1, true);
    tree_->setColumnWidth(0, ScaleTruncated(240, tree_->GetDpiScale()));
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setStyleSheet(QStringLiteral("QTreeWidget::item{ height: 30px; }QTreeWidget::item:hover { background-color: "
                                        "#cce8ff }QTreeWidget::item:selected { background-color: #d9d9d9 }"));
    auto *inner = new QHBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addSpacing(ScaleTruncated(8, dpi_scale_));
    inner->addWidget(tree_);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, ScaleTruncated(10, dpi_scale_));
    layout->addLayout(inner);
    connect(this, &BasicDialog::CloseWnd, this, &ChooseCountryCode::OnCloseWnd);
    CloseOnEscape();
    connect(tree_, &QTreeWidget::itemClicked, this, &ChooseCountryCode::OnItemClicked);
}

ChooseCountryCode::~ChooseCountryCode()
{
    if (g_chooser == this)
        g_chooser = nullptr;
}

void ChooseCountryCode::fillCountryTree()
{
    QFont letterFont(font());
    letterFont.setPixelSize(ScaleTruncated(15, dpi_scale_));
    QFont countryFont(font());
    countryFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    for (const CountryCodeGroup &group : CountryCallingCodeGroups()) {
        auto *letter = new QTreeWidgetItem(tree_);
        letter->setText(0, QString::fromLatin1(group.letter));
        letter->setFont(0, letterFont);
        for (const char *country : group.countries) {
            const QString text = QCoreApplication::translate("ChooseCountryCode", country);
            const QString source = QString::fromUtf8(country);
            auto *item = new QTreeWidgetItem(letter);
            item->setText(0, text);
            item->setFont(0, countryFont);
            item->setForeground(0, QColor(102, 107, 113));
            // The digits after the last "+" of the untranslated text.
            item->setText(1, source.mid(source.lastIndexOf(QLatin1Char('+')) + 1));
        }
    }
    tree_->collapseAll();
}

void ChooseCountryCode::OnItemClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    bool number = false;
    int code = item->text(1).toInt(&number, 10);
    if (!number)
        code = 0;
    TL_LOG_INFO << "calling code:" << code;
    emit CodeInfo(item->text(0), code);
    GetUnInstance();
}

void ChooseCountryCode::OnCloseWnd()
{
    GetUnInstance();
}
