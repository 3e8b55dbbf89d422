#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLBasicComboxPopup;
class TLCustomizeDropdownBox;

// The "Filter By:" line of the task lists: a drop-down box and its popup
// rows, each with a key. Choosing a row (the shown one too) reports its key.
class TLTaskFilterRow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTaskFilterRow(const QString &caption, int rightMargin, QWidget *parent);
    ~TLTaskFilterRow() override;

    TLCustomizeDropdownBox *Box() const { return m_box; }
    TLBasicComboxPopup *Popup() const { return m_popup; }
    // The key of the first row whose text the box shows, else 0.
    int CurrentKey() const;

signals:
    void SigFilterChosen(int key);

public slots:
    void addFilterBoxPopupItem(QString info, int key);
    void onFilterBoxClicked();
    void onFilterBoxPopupItem();
    void closeFilterComboxPopup();

private:
    TLCustomizeDropdownBox *m_box;
    TLBasicComboxPopup *m_popup = nullptr;
    QList<QPair<QString, int>> m_rows;
};
