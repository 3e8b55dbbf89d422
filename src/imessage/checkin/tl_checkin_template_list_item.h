#pragma once

#include "records/tl_checkin_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class QPushButton;
class TLLabel;

// One entry of the template list: a template (kind 0) with Edit and Delete,
// or a read-only safety check-in (kind 1).
class CheckinTemplateListItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    CheckinTemplateListItem(QWidget *parent, bool read_only);

    void SetEntry(const CheckInTplInfo &entry, int kind);
    // Plain title, or the highlighted markup of a search.
    void SetTitle(const QString &title, bool rich);
    void SetEditable(bool editable);
    const CheckInTplInfo &Entry() const { return entry_; }
    int Kind() const { return kind_; }
    TLLabel *TitleLabel() const { return title_label_; }
    BasicButton *EditButton() const { return edit_button_; }
    BasicButton *DeleteButton() const { return delete_button_; }

signals:
    void SigEdit();
    void SigDelete();
    void SigView();

public slots:
    void onEdit();
    void onDelete();
    void onView();
    // The title with every case-insensitive match of the search text marked;
    // each piece escaped. True when something matched.
    static bool getHighlightStr(QString in_str, QString search_str, QString *out_str);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void WrapTitle();

    bool read_only_;
    CheckInTplInfo entry_;
    int kind_ = 0;
    QString title_;
    bool rich_ = false;
    TLLabel *title_label_;
    BasicButton *edit_button_ = nullptr;
    BasicButton *delete_button_ = nullptr;
    QPushButton *open_button_;
};
