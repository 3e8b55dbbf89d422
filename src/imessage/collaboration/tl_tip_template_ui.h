#pragma once

#include "records/tl_tip_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// A scrolling list of report templates: one is chosen with its round
// button, and its eye asks the owner for a preview (at most one eye is open).
// The owner fills it and reacts to its signals. Tip templates (mode 0) only.
class TLTipTemplateUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTipTemplateUI(QWidget *parent, int mode);
    ~TLTipTemplateUI() override;

    // Replaces the rows, sorted by the pinyin form of the lower-cased name;
    // none is checked afterwards.
    void SetTipTemplateList(const QList<TipTemplateFileName> &templates);
    // Sets the first row of that name, without signals.
    void SetTipTemplateChecked(bool checked, const QString &fileName);
    bool HasCheckedItem() const;
    // The default record when none is checked.
    TipTemplateFileName GetCheckedTipTemplate() const;
    // Closes every open eye, without signals.
    void SetItemsViewMode();
    void SetEmptyText(const QString &text);

    int RowCount() const { return m_rows.size(); }
    QRadioButton *RadioButton(int row) const { return m_rows.at(row).radio; }
    QPushButton *EyeButton(int row) const { return m_rows.at(row).eye; }
    TipTemplateFileName Template(int row) const { return m_rows.at(row).record; }

signals:
    void SigTipTemplateView(TipTemplateFileName tag);
    void SigRadioBtnClicked();

public slots:
    void onRadioBtnClicked();
    void onEyeBtnClicked();

private:
    struct Row
    {
        QWidget *widget = nullptr;
        QRadioButton *radio = nullptr;
        QPushButton *eye = nullptr;
        TipTemplateFileName record;
        bool eyeClosed = true;
    };

    void ClearItems();
    void AddTipTemplateItem(const TipTemplateFileName &record);
    void SetEyeClosed(Row &row, bool closed);

    int m_mode;
    QList<Row> m_rows;
    QLabel *m_hint;
    QVBoxLayout *m_rowLayout;
};
