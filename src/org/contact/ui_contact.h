#pragma once

#include <QObject>
#include <QString>

class BasicTreeWidget;
class ContactSearch;
class QPushButton;
class QWidget;
class TLSubscribeSearchingUI;
class UI_Sync;

// The widgets the two lists of the Contacts window share: a search box, a
// By Category / A-Z switch over two trees, the data-sync bar, and the
// search results that replace the trees while the box holds text.
class UI_Contact : public QObject
{
    Q_OBJECT

public:
    explicit UI_Contact(QObject *parent = nullptr);
    ~UI_Contact() override;

    void setupUi(QWidget *list);

    QWidget *leftPanel = nullptr;
    QWidget *listPanel = nullptr;
    ContactSearch *searchResults = nullptr;
    QPushButton *categoryButton = nullptr;
    QPushButton *azButton = nullptr;
    BasicTreeWidget *categoryTree = nullptr;
    BasicTreeWidget *characterTree = nullptr;
    UI_Sync *syncBar = nullptr;
    TLSubscribeSearchingUI *searchBox = nullptr;

public slots:
    void tabChanged(int index);
    void onSearchingInfo(QString searched_text);
};
