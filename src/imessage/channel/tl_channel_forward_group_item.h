#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

// One group of a forward list: round group picture, name and a radio button.
// The forward pickers of posts, notices and reports build their lists from it.
class TLChannelForwardGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLChannelForwardGroupItem(QWidget *parent = nullptr);
    ~TLChannelForwardGroupItem() override;

    void SetIcon(const QString &path);
    // The name as the row shows it when no search is on (already elided).
    void SetName(const QString &text);
    // Shows the row, its matches highlighted, when the group's name holds the
    // searched text (letter case aside); hides it otherwise.
    bool MatchSearch(const QString &searched);
    void RestoreName();

    QLabel *NameLabel() const { return name_label_; }
    QRadioButton *RadioButton() const { return radio_button_; }
    QPushButton *IconButton() const { return icon_button_; }
    // The key rows are ordered by: the pinyin form of the lower-cased name.
    const QString &SortKey() const { return sort_key_; }

    // The group, copied from its entry of the group list.
    void SetGroup(qulonglong id, quint8 subtype, const QString &name, const QString &vipId, const QString &vipLogoPath,
                  int extendedType);

    qulonglong group_id = 0;
    quint8 group_subtype = 0;
    QString group_name;
    QString vip_id;
    QString vip_logo_path;
    int extended_group_type = 0;

private:
    QPushButton *icon_button_;
    QLabel *name_label_;
    QRadioButton *radio_button_;
    QString shown_name_;
    QString sort_key_;
};
