#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_sup_group_member.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QWidget>

class QVBoxLayout;
class TLCheckboxWidget;
class TLLabel;

// One row of the pickers' search results: a check box, the member's name with
// the matches marked and the member's department.
class TLContactSearchItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLContactSearchItem(QWidget *parent, int layoutMode);
    ~TLContactSearchItem() override;

    void SetMember(const SupGroupMember &member, const QString &searchText);
    const SupGroupMember &Member() const { return member; }
    TLCheckboxWidget *CheckBox() const { return checkBox; }
    TLLabel *NameLabel() const { return nameLabel; }
    TLLabel *DeptLabel() const { return deptLabel; }

public slots:
    void onMembersCheckbox(bool checked);
    void onMemberNameClicked();
    // The name as rich text with every case-insensitive match of the search
    // text, from the left and without overlaps, marked in blue; every piece is
    // escaped. True when something matched.
    static bool getHighlightStr(QString in_str, QString in_search_str, QString *out_str);

signals:
    void SigIsMemberChecked(quint64 id, bool checked);

private:
    TLCheckboxWidget *checkBox;
    TLLabel *nameLabel;
    TLLabel *deptLabel;
    SupGroupMember member;
};

// The pickers' flat list of the members whose names match the search text,
// sorted by name and shown 20 rows at a time; the next rows come when the
// list is scrolled to its bottom.
class TLContactSearchUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLContactSearchUI(QWidget *parent, int layoutMode);
    ~TLContactSearchUI() override;

    void ShowSearchResult(const QString &text, const QList<SupGroupMember> &members);
    void AddSearchItem(const SupGroupMember &member);

    int ShownCount() const { return resultItems.size(); }
    TLContactSearchItem *ItemOf(quint64 id) const { return resultItems.value(id); }
    QList<TLContactSearchItem *> ShownItems() const;
    QLabel *NoResultLabel() const { return noResultLabel; }
    QScrollArea *ScrollArea() const { return scrollArea; }

public slots:
    void onClearContactSearchItem();
    void onVerticalValueChanged(int value);

signals:
    void SigIsMemberChecked(quint64 id, bool checked);

private:
    void AddPage(int from);

    BasicDpiAwareWidget<QLabel> *noResultLabel;
    BasicDpiAwareWidget<QScrollArea> *scrollArea;
    QVBoxLayout *resultLayout;
    QString searchText;
    QList<SupGroupMember> results;
    QHash<quint64, TLContactSearchItem *> resultItems;
    int layoutMode;
};

// The order of the search results: the pinyin forms of the lower-cased names,
// by character codes.
QString SupGroupMemberSortKey(const SupGroupMember &member);
