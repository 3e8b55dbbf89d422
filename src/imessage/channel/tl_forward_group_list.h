#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

class QRadioButton;
class TLChannelForwardGroupItem;
struct AllGroupInfo;

// The scrolling list of groups both "Forward to" windows show: one row per
// group, ordered by name, a search that hides what does not match, and
// "No result found." when nothing does. One row is chosen at a time.
class TLForwardGroupList : public BasicDpiAwareWidget<QScrollArea>
{
    Q_OBJECT

public:
    explicit TLForwardGroupList(QWidget *parent);

    // A row for a group not listed yet (else none); its radio button is the
    // caller's to connect. Rows are ordered once SortRows runs.
    TLChannelForwardGroupItem *AddGroup(const AllGroupInfo &group);
    void SortRows();

    // The rows in the order shown, all or only those the search left.
    QList<TLChannelForwardGroupItem *> Rows(bool visibleOnly = false) const;
    TLChannelForwardGroupItem *ChosenRow() const;
    // Clears every choice but the one of this button.
    void KeepOnlyChoice(const QRadioButton *chosen);
    void Search(const QString &searched_text);
    QLabel *NoResultLabel() const { return no_result_label_; }

    // Whether the group is still one of the user's, asked when Send is pressed.
    static bool IsUsersGroup(qint64 group_id);

private:
    BasicDpiAwareWidget<QLabel> *no_result_label_;
    BasicDpiAwareLayout<QVBoxLayout> *list_layout_;
    QHash<qint64, TLChannelForwardGroupItem *> rows_;
};
