#pragma once

#include <QObject>

class BasicButton;
class BasicTreeWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class QWidget;
class TLMessageTipRoportFramShadow;
class UI_Sync;

// The widgets of the Roster window: the By Teacher and By Grade trees with
// their tabs and the days box on the left, the student list with Select All,
// the section link and the Submit bar on the right, and the busy film over
// both. Holds no roster data.
class UI_Roster : public QObject
{
    Q_OBJECT

public:
    UI_Roster();
    ~UI_Roster() override;

    void setupUi(QWidget *content);
    // An empty tree stays hidden, whichever tab is chosen.
    void setPeriodTreeEmpty(bool empty);
    void setGradeTreeEmpty(bool empty);
    // The Submit bar, Select All and the section link, together.
    void setStudentToolsVisible(bool visible);
    int currentTab() const { return current_tab_; }

    TLMessageTipRoportFramShadow *loading = nullptr;
    QLabel *titleLabel = nullptr;
    QComboBox *daysBox = nullptr;
    QWidget *tabBar = nullptr;
    QPushButton *teacherTab = nullptr;
    QPushButton *gradeTab = nullptr;
    QButtonGroup *tabGroup = nullptr;
    UI_Sync *syncBar = nullptr;
    QStackedLayout *treePages = nullptr;
    BasicTreeWidget *periodTree = nullptr;
    BasicTreeWidget *gradeTree = nullptr;
    QCheckBox *selectAll = nullptr;
    QLabel *sectionLink = nullptr;
    QWidget *studentList = nullptr;
    QVBoxLayout *studentLayout = nullptr;
    QWidget *bottomBar = nullptr;
    BasicButton *submitButton = nullptr;

public slots:
    void tabChanged(int index);

private:
    bool period_tree_empty_ = false;
    bool grade_tree_empty_ = false;
    int current_tab_ = 0;
};
