#include "ui_notice.h"

#include "org_middle_space_line.h"
#include "org_window_frame.h"
#include "tl_rich_text_tool_tip.h"
#include "ui_notice_group_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

UINotice::UINotice(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , createButton(new BasicDpiAwareWidget<QPushButton>)
    , groupList(new UINoticeGroupList)
    , pageStack(new QStackedLayout)
    , blankPage(new QWidget)
{
    const double scale = dpi_scale_;
    auto *left = new QWidget(this);
    left->setFixedWidth(ScaleTruncated(300, scale));
    auto *header = new QLabel(tr("Notice"), left);
    header->setFixedHeight(ScaleTruncated(45, scale));
    header->setAlignment(Qt::AlignCenter);
    QFont font14 = header->font();
    font14.setPixelSize(ScaleTruncated(14, scale));
    header->setFont(font14);
    header->setStyleSheet(QStringLiteral("color:rgb(123,123,123)"));
    createButton->setObjectName(QStringLiteral("create_notice_group_btn"));
    createButton->SetScaledFixedSize(18, 18);
    SetRichTextToolTip(createButton, tr("Create Notice Group"));
    createButton->setCursor(Qt::PointingHandCursor);
    createButton->setFocusPolicy(Qt::NoFocus);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setAlignment(Qt::AlignVCenter);
    headerLayout->addStretch();
    headerLayout->addWidget(createButton);
    headerLayout->addSpacing(ScaleTruncated(10, scale));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(header);
    leftLayout->addWidget(MakeOrgLine(left, ScaleTruncated(2, scale), QStringLiteral("background-color: rgb(219, 219, 219)")));
    leftLayout->addWidget(groupList);

    auto *right = new QWidget(this);
    right->setStyleSheet(QStringLiteral("background-color: white"));
    pageStack->setContentsMargins(0, 0, 0, 0);
    right->setLayout(pageStack);
    auto *blankLayout = new QVBoxLayout(blankPage);
    blankLayout->setAlignment(Qt::AlignTop);
    blankLayout->setSpacing(0);
    blankLayout->setContentsMargins(0, 0, 0, 0);
    blankLayout->addSpacing(ScaleTruncated(45, scale));
    blankLayout->addWidget(MakeOrgLine(blankPage, ScaleTruncated(2, scale), QStringLiteral("background-color: rgb(219, 219, 219)")));
    pageStack->addWidget(blankPage);
    pageStack->setCurrentWidget(blankPage);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, ScaleTruncated(10, scale));
    layout->addWidget(left);
    layout->addWidget(new OrgMiddleSpaceLine(this));
    layout->addWidget(right, 1);
}

UINotice::~UINotice() = default;
