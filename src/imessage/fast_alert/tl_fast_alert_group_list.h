#pragma once

#include "alert_send/tl_alert_group_row.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QVector>
#include <QWidget>

class BasicButton;
class QVBoxLayout;
class TLLabel;
class TLRowsInView;
class TLSubscribeSearchingUI;

// One group of the "Alert To" page: its name and a check box.
class TLFastAlertGroupListItem : public TLAlertGroupRow
{
    Q_OBJECT

public:
    explicit TLFastAlertGroupListItem(QWidget *parent);
    ~TLFastAlertGroupListItem() override;

    void SetGroupInfo(const FastAlertGroupInfoStructOut &group) { group_ = group; }
    const FastAlertGroupInfoStructOut &GroupInfo() const { return group_; }
    QCheckBox *CheckBox() const { return check_box_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString GroupName() const override { return group_.group_name; }
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int LineTop() const;
    int LineHeight() const;
    int RightMargin() const;
    int SeparatorHeight() const;
    QRect SeparatorRect() const;

    BasicDpiAwareWidget<QCheckBox> *check_box_;
    FastAlertGroupInfoStructOut group_;
};

// The "Alert To" page of the fast alert window: the groups a fast alert may
// go to, with search, "Select All", the count of the chosen ones (which
// opens their names), Back and Next. A group's row is made when it comes
// into view or is asked for; until then the group keeps its check itself.
class TLFastAlertGroupList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLFastAlertGroupList(QWidget *parent);
    ~TLFastAlertGroupList() override;

    // Replaces every row by the type's groups, in pinyin order, one per group id.
    void SetGroupList(const FastAlertListStructOut &type);
    // The checked rows' groups, in no defined order.
    QList<FastAlertGroupInfoStructOut> GetSelectedGroups() const;
    // Checks the rows of these groups; never unchecks one.
    void SetCheckedGroups(const QList<qint64> &group_ids);

    // The rows in their order on the page; asking for a row makes it.
    QList<TLFastAlertGroupListItem *> Rows() const;
    TLFastAlertGroupListItem *Row(qint64 group_id) const;
    TLSubscribeSearchingUI *SearchBox() const { return search_; }
    QWidget *SelectAllRow() const { return select_all_row_; }
    QCheckBox *SelectAllBox() const { return select_all_; }
    TLLabel *CountLabel() const { return count_label_; }
    QLabel *NoMatchLabel() const { return no_match_; }
    BasicButton *BackButton() const { return back_; }
    BasicButton *NextButton() const { return next_; }
    QScrollArea *ScrollArea() const { return scroll_; }

signals:
    void SigAlertSend();
    void SigBackFastAlertFrame();

public slots:
    void onSendAlert();
    void onRadioChecked(bool on);
    void onChecked(bool checked);
    void UpdataTitle();
    void onSearchingInfo(QString searched_text);
    void onShowSelectGroup();
    QList<QString> selectGroupListSort(QList<QString> list);

private:
    struct Group
    {
        FastAlertGroupInfoStructOut info;
        bool checked = false;
    };

    TLFastAlertGroupListItem *MakeRow(int index, QWidget *parent);
    TLFastAlertGroupListItem *MadeRow(int index) const;
    bool IsChecked(int index) const;
    void SetChecked(int index, bool checked);

    // The groups in their order on the page, and each group id's place there.
    QVector<Group> groups_;
    QHash<qint64, int> index_;
    QString searched_text_;
    QVBoxLayout *rows_layout_;
    TLSubscribeSearchingUI *search_;
    QWidget *select_all_row_;
    BasicDpiAwareWidget<QCheckBox> *select_all_;
    TLLabel *count_label_;
    BasicDpiAwareWidget<QLabel> *no_match_;
    QScrollArea *scroll_;
    TLRowsInView *rows_view_;
    BasicButton *back_;
    BasicButton *next_;
};
