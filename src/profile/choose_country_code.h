#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QTreeWidget>

// The "Choose Region" dialog: countries under their initial letters in a
// fixed order; a click hands the country's text and calling code to the
// opener and closes the chooser. One at a time.
class ChooseCountryCode : public BasicDialog
{
    Q_OBJECT

public:
    static ChooseCountryCode *GetInstance(QWidget *parent);
    static bool HasInstance();
    static void GetUnInstance();

    // Called once by the opener, before showing.
    void fillCountryTree();
    QTreeWidget *Tree() const { return tree_; }

signals:
    void CodeInfo(QString text, int code);

public slots:
    void OnItemClicked(QTreeWidgetItem *item);
    void OnCloseWnd();

private:
    explicit ChooseCountryCode(QWidget *parent);
    ~ChooseCountryCode() override;

    BasicDpiAwareWidget<QTreeWidget> *tree_;
};
