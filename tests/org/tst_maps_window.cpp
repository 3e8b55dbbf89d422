#include "bridge/tl_bllcontroller.h"
#include "map/map.h"
#include "map/map_image_view.h"
#include "map/ui_map.h"
#include "tl_basic_tree_widget.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_download_wait.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_shown_notices.h"
#include "tl_shown_tool_tip.h"
#include "tl_pinyin.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"
#include "tl_type_key.h"
#include "ui_map_download_guide.h"
#include "directory/ui_sync.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The Maps window of the Organization tab through the real bridge against
// the stand-in's demo organisation: the tree and its order, what a click on
// a unit or a file does, the sync flow and the library's download and update
// events.
namespace {

// Slot numbers for m_standIn.inject(). libraryEvents() pairs each with the controller signal it
// raises: 266 with SigCallbackEmgAutoDownloadingNotify, 265 with SigCallbackUserOrgPropertyUpdate
// and 277 with SigCallbackEmgMapInfoUpdateInfo.
constexpr int kEmgAutoDownloadingSlot = 266;
constexpr int kUserOrgPropertySlot = 265;
constexpr int kEmgMapInfoUpdateSlot = 277;

// Catches what the window hands to the desktop's default application.
class FileHandler : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, given as a string in initTestCase(), so it has to
    // stay a slot called "open" that takes a QUrl.
    void open(const QUrl &url) { opened << url; }
};

// Searches units and files alike by the text shown in column 0 and returns the first match, or
// null. A long unit name is shown shortened, so its full name finds nothing here.
QTreeWidgetItem *ItemNamed(QTreeWidget *tree, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Only pure red counts. Red marks entries with newer data: syncDownloadsAndReloads() expects it to
// be gone once the download has finished.
bool IsRed(const QTreeWidgetItem *item)
{
    return item->foreground(0).color() == QColor(255, 0, 0);
}

// Carries out the deletions already posted with deleteLater(), for all objects. Without it a
// closed window would stay in memory while the test goes on.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The library calls back on its own thread, so a spy may count the signal
// before it could wait for it; what a window does with the signal runs once
// it has reached the GUI thread.
bool Arrived(QSignalSpy &spy, CorvaneStandIn &standIn)
{
    // The spy has to exist before the action that raises the signal. If nothing comes within
    // kSlowWaitMs, the hand-over is skipped and the result is false.
    return QTest::qWaitFor([&] { return !spy.isEmpty(); }, kSlowWaitMs) && HandOver(standIn);
}

// Finds the first visible top-level window of the type, or null. A hidden window does not count,
// so a closed one still waiting for its deletion is not found.
template <typename Window>
Window *TopLevel()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

class TestMapsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void treeAndOrder();
    void numbersInNamesCountByValue();
    void unitOnlyOpensAndCloses();
    void floorPlanFits_data();
    void floorPlanFits();
    void filesForTheDesktop_data();
    void filesForTheDesktop();
    void mapFilesAreTheOwnersAlone_data();
    void mapFilesAreTheOwnersAlone();
    void missingFile();
    void fileOutsideTheClientFolders();
    void syncOffline();
    void syncDownloadsAndReloads();
    void syncRefused();
    void aDownloadThatNeverEndsStopsAfterAWait();
    void keysInTheWindowStartNoDownload();
    void reopenedDuringADownload();
    void libraryEvents_data();
    void libraryEvents();
    void closingDestroys();
    void cleanupTestCase();

private:
    Map *Open();
    void Click(const QString &name);
    int Requests(const QString &exportName);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    FileHandler m_files;
    // Read by the check installed in initTestCase() each time the client asks whether it is
    // online. A test sets it to false to cut the network, and init() sets it back.
    bool m_online = true;
};

void TestMapsWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_standIn.isLoaded());
    LoadPinyinTable();
    // The data folder lies in the temporary directory and is chosen before the controller is
    // created. It stays the same for the whole run, so cached map files last from one test to the
    // next.
    SetAppDataPath(m_home.filePath("app"));
    QDir().mkpath(GetAppDataPath());
    SetOnlineCheck([this] { return m_online; });
    // From here on file addresses go to m_files and start no desktop program. cleanupTestCase()
    // takes the handler out again, since m_files goes away with this object.
    QDesktopServices::setUrlHandler("file", &m_files, "open");
    m_controller = BLLController::GetInstance();
}

// Starts a new session over the same data folder. QtTest calls it before each test, and
// mapFilesAreTheOwnersAlone() calls it by hand for a second session.
void TestMapsWindow::init()
{
    m_standIn.reset();
    BllTLLogicInitStructIn init;
    init.file_path = GetAppDataPath();
    QCOMPARE(m_controller->BllTLLogicInit(init), 0);
    QVERIFY(signInAsDemoUser(m_controller));
    m_online = true;
    m_files.opened.clear();
}

void TestMapsWindow::cleanup()
{
    if (Map *map = TopLevel<Map>())
        map->close();
    UIMapDownloadGuide::getUnInstance();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<UI_MessageBoxModal *>(window) || qobject_cast<UI_MessageBox *>(window))
            window->deleteLater();
    }
    // Comes last so that the boxes marked in the loop, and whatever closing the map posted, are
    // gone before the next session begins.
    DeleteLater();
}

void TestMapsWindow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("file");
    BLLController::GetUnInstance();
    // One pass of the event loop, so that events still queued when the controller went away are
    // handled before the program ends.
    QTest::qWait(0);
}

Map *TestMapsWindow::Open()
{
    Map *map = Map::GetInstance();
    map->showNormal();
    // keysInTheWindowStartNoDownload() waits for the window to become active before it types.
    map->activateWindow();
    return map;
}

// Calls the click handler directly, so the item may sit inside a closed unit. If the name is
// missing, only this helper returns; the calling test goes on, marked as failed.
void TestMapsWindow::Click(const QString &name)
{
    Map *map = Map::GetInstance();
    QTreeWidgetItem *item = ItemNamed(map->Content()->Tree(), name);
    QVERIFY2(item, qPrintable(name));
    map->onTreeItemClicked(item, 0);
}

// Counts over the whole list of requests, not since the last call. A test that wants to see growth
// takes a reading first, as libraryEvents() does with unitReads.
int TestMapsWindow::Requests(const QString &exportName)
{
    int count = 0;
    for (const QJsonValue &request : m_standIn.requests())
        count += request.toObject().value("export").toString() == exportName ? 1 : 0;
    return count;
}

void TestMapsWindow::treeAndOrder()
{
    Map *map = Open();
    QCOMPARE(map->windowTitle(), QString("Maps"));
    QVERIFY(map->width() >= 1100 && map->height() >= 680);
    QTreeWidget *tree = map->Content()->Tree();
    // Names are read from the tool tip because the text in the tree may be shortened.
    QStringList units;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        units << ShownToolTip(tree->topLevelItem(index)->toolTip(0));
    // The Chinese name comes first: its pinyin begins with "bei", and B stands before F, G and M.
    // This order needs the table loaded in initTestCase().
    QCOMPARE(units, (QStringList{"北校区 North Campus", "Facilities and Grounds: Evacuation Routes of the Whole District",
                                 "Gymnasium", "Main Building"}));
    // The unit id goes out as UTF-8 text.
    QVERIFY(m_standIn.requests().contains(QJsonObject{{"export", "GetMapsImage"}, {"text", R"({"unit_id":"unit-gym"})"}}));

    QTreeWidgetItem *longName = tree->topLevelItem(1);
    // The name is cut and ends in an ellipsis character (U+2026). The lines below measure the
    // shortened text in a 15-pixel font and allow it 260 pixels at most.
    QVERIFY(longName->text(0).endsWith(QChar(0x2026)));
    QVERIFY(longName->text(0).size() < units.at(1).size());
    QFont font;
    font.setPixelSize(15);
    QVERIFY(QFontMetrics(font).horizontalAdvance(longName->text(0)) <= 260);

    QTreeWidgetItem *gym = tree->topLevelItem(2);
    // The colour is set per entry: the gymnasium and its first file are red, while its second file
    // and the main building are not.
    QVERIFY(IsRed(gym));
    QVERIFY(!IsRed(tree->topLevelItem(3)));
    QVERIFY(IsRed(gym->child(0)));
    QCOMPARE(gym->child(1)->foreground(0).color(), QColor(102, 107, 113));

    QTreeWidgetItem *main = tree->topLevelItem(3);
    QStringList files;
    for (int index = 0; index < main->childCount(); ++index)
        files << main->child(index)->text(0);
    QCOMPARE(files, (QStringList{"Basement Plan", "Evacuation Plan", "Ground Floor"}));

    QVERIFY(map->Content()->SyncBar()->isVisible());
    QCOMPARE(map->Content()->SyncBar()->Text(), map->Content()->SyncBar()->updateText);
    QVERIFY(!map->Content()->ImageView()->isVisible());
}

// Units and files the library names by number stand by their value, as a
// user counts them: Building 2 before Building 10.
void TestMapsWindow::numbersInNamesCountByValue()
{
    // Replies are scripted as JSON text, so the objects are written out without line breaks or
    // padding.
    auto compact = [](const QJsonObject &reply) { return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)); };
    QJsonArray units;
    // The id comes from the length of the array before the append: Building 10 gets unit-0,
    // Building 2 unit-1 and Building 1 unit-2.
    for (const char *name : {"Building 10", "Building 2", "Building 1"})
        units.append(QJsonObject{{"id", QString("unit-%1").arg(units.size())}, {"name", name}, {"is_updata", false}});
    m_standIn.scriptReply("GetMapUnit", compact({{"workspace", ""}, {"map_arr", units}}));
    QJsonArray files;
    for (const char *name : {"Floor 10", "floor 2", "Floor 1"})
        files.append(QJsonObject{{"name", name}, {"file_name", "plan.png"}, {"file_path", ""}, {"file_type", 0}, {"is_updata", false}});
    // The first unit the library lists, Building 10, holds the files.
    m_standIn.scriptReply("GetMapsImage", compact({{"workspace", ""}, {"unit_id", "unit-0"}, {"image_arr", files}}));

    QTreeWidget *tree = Open()->Content()->Tree();
    QStringList shownUnits;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        shownUnits << ShownToolTip(tree->topLevelItem(index)->toolTip(0));
    QCOMPARE(shownUnits, (QStringList{"Building 1", "Building 2", "Building 10"}));
    // Building 10 was listed first but has moved to index 2, and its files must have moved with
    // it.
    QTreeWidgetItem *building = tree->topLevelItem(2);
    QStringList shownFiles;
    for (int index = 0; index < building->childCount(); ++index)
        shownFiles << building->child(index)->text(0);
    // Case does not count either. Compared as plain text, "Floor 10" would stand before "Floor 2",
    // and the small f of "floor 2" would put that name last.
    QCOMPARE(shownFiles, (QStringList{"Floor 1", "floor 2", "Floor 10"}));
}

void TestMapsWindow::unitOnlyOpensAndCloses()
{
    Map *map = Open();
    // A picture is opened first, so that the check at the end shows that clicking a unit hides the
    // viewer.
    Click("Ground Floor");
    QVERIFY(map->Content()->ImageView()->isVisible());
    QTreeWidgetItem *main = ItemNamed(map->Content()->Tree(), "Main Building");
    // The starting state is read, not assumed. The first click must reverse it and the second must
    // bring it back.
    const bool expanded = main->isExpanded();
    Click("Main Building");
    QCOMPARE(main->isExpanded(), !expanded);
    Click("Main Building");
    QCOMPARE(main->isExpanded(), expanded);
    QVERIFY(!map->Content()->ImageView()->isVisible());
    QVERIFY(m_files.opened.isEmpty());
}

void TestMapsWindow::floorPlanFits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("byWidth");
    // 1600/900 is about 1.78, above 4:3, and fits by width; 800/1200 is about 0.67 and fits by
    // height.
    QTest::newRow("wider than 4:3") << "Ground Floor" << QSize(1600, 900) << true;
    QTest::newRow("taller") << "Gymnasium Floor Plan" << QSize(800, 1200) << false;
}

void TestMapsWindow::floorPlanFits()
{
    QFETCH(QString, file);
    QFETCH(QSize, picture);
    QFETCH(bool, byWidth);
    Map *map = Open();
    Click(file);
    MapImageView *view = map->Content()->ImageView();
    QVERIFY(view->isVisible());
    // The same rule as in the viewer's own test, but the window's layout sets the view's size, so
    // it is read here. A view 800 pixels wide would show the 1600x900 plan at 800/1600*0.8 = 0.4,
    // as 640x360.
    const double expected = byWidth ? double(view->width()) / picture.width() * 0.8
                                    : double(view->height() - 40) / picture.height() * 0.8;
    QCOMPARE(view->ZoomFactor(), expected);
    QCOMPARE(view->PictureLabel()->size(),
             QSize(qRound(picture.width() * expected), qRound(picture.height() * expected)));
    QVERIFY(m_files.opened.isEmpty());
}

void TestMapsWindow::filesForTheDesktop_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("a document") << "Evacuation Plan" << "main_evacuation_plan.pdf";
    // A picture file that cannot be decoded takes the same way as a document: it goes to the
    // desktop and the viewer stays hidden.
    QTest::newRow("a picture that does not decode") << "Basement Plan" << "main_basement_plan.png";
}

void TestMapsWindow::filesForTheDesktop()
{
    QFETCH(QString, file);
    QFETCH(QString, fileName);
    Map *map = Open();
    Click(file);
    QCOMPARE(m_files.opened.size(), 1);
    const QString path = m_files.opened.first().toLocalFile();
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    // Both paths are resolved first, because the temporary folder may be reached through a link.
    // The added slash keeps a sibling folder whose name merely begins the same from matching.
    QVERIFY(QFileInfo(path).canonicalFilePath().startsWith(QFileInfo(GetAppDataPath()).canonicalFilePath() + "/"));
    QVERIFY(!map->Content()->ImageView()->isVisible());
}

// The floor plans and the evacuation plan in the library's cache are the
// user's alone, as every file the client keeps; also those an earlier run
// left readable to others.
void TestMapsWindow::mapFilesAreTheOwnersAlone_data()
{
    QTest::addColumn<bool>("leftReadable");
    QTest::newRow("new files") << false;
    QTest::newRow("files left readable to others") << true;
}

void TestMapsWindow::mapFilesAreTheOwnersAlone()
{
    QFETCH(bool, leftReadable);
    Open();
    // The document is opened to learn from its path where the cached maps lie.
    Click("Evacuation Plan");
    QCOMPARE(m_files.opened.size(), 1);
    const QDir folder = QFileInfo(m_files.opened.first().toLocalFile()).dir();
    const QFileInfoList maps = folder.entryInfoList(QDir::Files);
    // Without a minimum, an empty folder would let the permission loop below pass with nothing
    // checked.
    QVERIFY(maps.size() >= 5);
    if (leftReadable) {
        // In Qt's flags 0x6444 is read and write for the owner plus read for the user, the group
        // and others, so each file starts in the state the second session has to correct.
        for (const QFileInfo &map : maps)
            QVERIFY(QFile::setPermissions(map.filePath(), QFile::Permissions(0x6444)));
        // Ends the session by hand and starts another over the same folder, as a restart of the
        // client would. QtTest still runs its own cleanup() after the test.
        cleanup();
        init();
        Open();
        Click("Ground Floor");
    }
    for (const QFileInfo &map : folder.entryInfoList(QDir::Files)) {
        // Owner and user rights are left out of the mask, since those are allowed. A single right
        // for the group or for others fails the file by name.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QVERIFY2(!(QFile::permissions(map.filePath()) & others), qPrintable(map.fileName()));
    }
}

void TestMapsWindow::missingFile()
{
    Map *map = Open();
    Click("Stands and Exits");
    auto *box = TopLevel<UI_MessageBoxModal>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Notification"));
    QCOMPARE(box->findChild<TLTextHighlyAdaptive *>()->toPlainText(), QString("Sorry, the file does not exist."));
    // Unlike a picture that does not decode, a missing one keeps the viewer open, with an empty
    // label, and nothing goes to the desktop.
    QVERIFY(map->Content()->ImageView()->isVisible());
    QVERIFY(map->Content()->ImageView()->PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(m_files.opened.isEmpty());
}

// A path the library names outside the client's own folders is neither shown
// nor opened.
void TestMapsWindow::fileOutsideTheClientFolders()
{
    QTemporaryDir elsewhere;
    // Real map files are copied out of the cache, so that the refusal cannot be put down to a
    // missing or broken file.
    const QString maps = GetAppDataPath() + "/CorvaneCache/maps/";
    const QString outside = elsewhere.filePath("plan.pdf");
    QFile::copy(maps + "main_evacuation_plan.pdf", outside);
    const QString picture = elsewhere.filePath("plan.png");
    QFile::copy(maps + "gym_floor_plan.png", picture);
    // The results of the two copies are not looked at above, so their presence is checked here,
    // before the test relies on them.
    QVERIFY(QFileInfo::exists(outside) && QFileInfo::exists(picture));
    // One entry for each route: a document, which would go to the desktop, and a picture, which
    // would go to the viewer.
    const QJsonObject reply{{"workspace", ""},
                            {"unit_id", "unit-main"},
                            {"image_arr", QJsonArray{QJsonObject{{"name", "Outside Document"},
                                                                 {"file_name", "plan.pdf"},
                                                                 {"file_path", outside},
                                                                 {"file_type", 1},
                                                                 {"is_updata", false}},
                                                     QJsonObject{{"name", "Outside Picture"},
                                                                 {"file_name", "plan.png"},
                                                                 {"file_path", picture},
                                                                 {"file_type", 0},
                                                                 {"is_updata", false}}}}};
    m_standIn.scriptReply("GetMapsImage", QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    Map *map = Open();
    Click("Outside Document");
    Click("Outside Picture");
    QVERIFY(m_files.opened.isEmpty());
    QVERIFY(!map->Content()->ImageView()->isVisible());
}

void TestMapsWindow::syncOffline()
{
    Map *map = Open();
    // Cut only after the window has opened, so the sync click is the first action to meet the
    // missing network.
    m_online = false;
    QTest::mouseClick(map->Content()->SyncBar(), Qt::LeftButton);
    // The guide opens even without a network; what must not happen is the DownloadMap request, and
    // the bar must stay at rest.
    QVERIFY(TopLevel<UIMapDownloadGuide>());
    auto *box = TopLevel<UI_MessageBox>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Notification"));
    QCOMPARE(box->findChild<TLTextHighlyAdaptive *>()->toPlainText(),
             QString("Network unavailable, please check your network settings."));
    QCOMPARE(Requests("DownloadMap"), 0);
    QVERIFY(map->Content()->SyncBar()->IsIdle());
}

void TestMapsWindow::syncDownloadsAndReloads()
{
    Map *map = Open();
    UI_Sync *bar = map->Content()->SyncBar();
    // With a plan open, the check after the download can show that the reload closed the viewer.
    Click("Ground Floor");
    // Made before the click, so that a finish reported early is counted too.
    QSignalSpy finished(m_controller, &BLLController::SigCallbackMapDownloadFinishInfo);
    QTest::mouseClick(bar, Qt::LeftButton);
    QVERIFY(TopLevel<UIMapDownloadGuide>());
    QCOMPARE(Requests("GetEmergencyDataUpdateOption"), 1);
    QCOMPARE(Requests("DownloadMap"), 1);
    QVERIFY(!bar->IsIdle());
    QCOMPARE(bar->Text(), QString("Loading the latest data, please wait..."));
    // A press while loading asks for nothing more.
    QTest::mouseClick(bar, Qt::LeftButton);
    QCOMPARE(Requests("DownloadMap"), 1);

    QVERIFY(Arrived(finished, m_standIn));
    QVERIFY(bar->IsIdle());
    QVERIFY(!bar->isVisible());
    QVERIFY(!map->Content()->ImageView()->isVisible());
    QTreeWidget *tree = map->Content()->Tree();
    // The item is looked up after the reload; one fetched before it might no longer belong to the
    // tree.
    QTreeWidgetItem *gym = ItemNamed(tree, "Gymnasium");
    QVERIFY(gym && !IsRed(gym) && !IsRed(gym->child(0)));
}

void TestMapsWindow::syncRefused()
{
    // The library answers the request with false. The bar must return to rest at once and stay
    // visible, so that the user can try again.
    m_standIn.scriptReplyAlone("DownloadMap", R"({"bool_result":false})");
    Map *map = Open();
    QTest::mouseClick(map->Content()->SyncBar(), Qt::LeftButton);
    QCOMPARE(Requests("DownloadMap"), 1);
    QVERIFY(map->Content()->SyncBar()->IsIdle());
    QVERIFY(map->Content()->SyncBar()->isVisible());
}

// The library reports no failed download: one that never ends stops after
// a bounded wait, with the network message, and the bar rests.
void TestMapsWindow::aDownloadThatNeverEndsStopsAfterAWait()
{
    // The request is accepted but no finish follows, so the wait timer is all that can end this
    // download.
    m_standIn.scriptReplyAlone("DownloadMap", R"({"bool_result":true})");
    Map *map = Open();
    UI_Sync *bar = map->Content()->SyncBar();
    QTest::mouseClick(bar, Qt::LeftButton);
    QCOMPARE(Requests("DownloadMap"), 1);
    QVERIFY(!bar->IsIdle());
    QVERIFY(map->DownloadWaitTimer()->isActive());
    // 130 seconds. This has to be checked before the next line shortens the wait.
    QCOMPARE(map->DownloadWaitTimer()->interval(), 130000);
    // Setting the interval of a running QTimer starts it anew with the new value, so the wait ends
    // after about 10 ms.
    map->DownloadWaitTimer()->setInterval(10);
    QTRY_VERIFY(bar->IsIdle());
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->Text(), bar->updateText);
}

void TestMapsWindow::keysInTheWindowStartNoDownload()
{
    Map *map = Open();
    QVERIFY(QTest::qWaitForWindowActive(map));
    QVERIFY(map->Content()->SyncBar()->isVisible());
    // Return and Space would press a bar that had the focus. Down may move the focus or the
    // selection, so Return is tried again after it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return})
        TypeKey(map->windowHandle(), key);
    QCOMPARE(Requests("DownloadMap"), 0);
    QVERIFY(!TopLevel<UIMapDownloadGuide>());
    QVERIFY(map->Content()->SyncBar()->IsIdle());
}

void TestMapsWindow::reopenedDuringADownload()
{
    QSignalSpy finished(m_controller, &BLLController::SigCallbackMapDownloadFinishInfo);
    bool started = false;
    // Started through the controller while no Maps window is open. The window has to find out by
    // itself that a download is running.
    m_controller->BllDownloadMap(&started);
    QVERIFY(started);
    Map *map = Open();
    QVERIFY(!map->Content()->SyncBar()->IsIdle());
    // The finish must also reach a window that did not start the download, or its bar would stay
    // busy.
    QVERIFY(Arrived(finished, m_standIn));
    QVERIFY(map->Content()->SyncBar()->IsIdle());
}

void TestMapsWindow::libraryEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("barVisible");
    QTest::addColumn<bool>("viewerVisible");
    QTest::addColumn<bool>("reloaded");

    // The four flags are what must hold after the event. Here a bar that was busy comes to rest,
    // the viewer closes and the units are read again.
    QTest::newRow("maps changed") << "update" << false << true << false << true;
    QTest::newRow("download failed") << "fail" << false << true << true << true;
    // A reload alone leaves the bar's state as it was.
    QTest::newRow("organisation property") << "property" << true << true << true << true;
    QTest::newRow("automatic map download") << "auto map" << true << true << true << false;
    // The notice names rosters, so the Maps window must leave its bar at rest and read nothing.
    QTest::newRow("automatic download of something else") << "auto other" << false << true << true << false;
    QTest::newRow("all emergency data") << "all" << true << true << true << false;
}

void TestMapsWindow::libraryEvents()
{
    QFETCH(QString, event);
    QFETCH(bool, loading);
    QFETCH(bool, barVisible);
    QFETCH(bool, viewerVisible);
    QFETCH(bool, reloaded);
    Map *map = Open();
    UI_Sync *bar = map->Content()->SyncBar();
    Click("Ground Floor");
    // A marker text: when a reload is expected, the bar must show updateText again at the end,
    // which proves that the reload wrote it.
    bar->SetText("Something else");
    // Events that should end or keep a busy state start with a busy bar. The "auto" and "all"
    // events start from rest, so a busy bar afterwards is their own doing.
    if (!event.startsWith("auto") && event != "all")
        bar->SetSyncState(true);
    // Taken after Open(), so the window's first read of the units does not pass for a reload.
    const int unitReads = Requests("GetMapUnit");
    if (event == "update") {
        QSignalSpy arrived(m_controller, &BLLController::SigCallbackEmgMapInfoUpdateInfo);
        m_standIn.inject(kEmgMapInfoUpdateSlot, {"{}"});
        QVERIFY(Arrived(arrived, m_standIn));
    } else if (event == "fail") {
        // The library has no callback for it; the bridge declares the signal.
        emit m_controller->SigCallbackMapDownloadFailInfo();
    } else if (event == "property") {
        QSignalSpy arrived(m_controller, &BLLController::SigCallbackUserOrgPropertyUpdate);
        m_standIn.inject(kUserOrgPropertySlot, {R"({"map_access":false})"});
        QVERIFY(Arrived(arrived, m_standIn));
    } else if (event.startsWith("auto")) {
        QSignalSpy arrived(m_controller, &BLLController::SigCallbackEmgAutoDownloadingNotify);
        m_standIn.inject(kEmgAutoDownloadingSlot,
                         {event == "auto map" ? R"({"auto_downloading_map":true})" : R"({"auto_downloading_roster":true})"});
        QVERIFY(Arrived(arrived, m_standIn));
    } else {
        emit m_controller->SigDownloadAllEmergencyData();
    }
    QCOMPARE(!bar->IsIdle(), loading);
    // A download the library started by itself keeps its bar however long it
    // runs: only the user's own sync is given up after a wait.
    QVERIFY(!map->DownloadWaitTimer()->isActive());
    QCOMPARE(bar->isVisible(), barVisible);
    QCOMPARE(map->Content()->ImageView()->isVisible(), viewerVisible);
    QCOMPARE(Requests("GetMapUnit") > unitReads, reloaded);
    if (reloaded)
        QCOMPARE(bar->Text(), bar->updateText);
    // For changed maps the old picture must be dropped as well, not just hidden with the viewer.
    if (event == "update")
        QVERIFY(map->Content()->ImageView()->PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void TestMapsWindow::closingDestroys()
{
    // A QPointer turns null when its object is destroyed, so it can be checked after the deletion.
    QPointer<Map> map = Open();
    emit map->CloseWnd();
    DeleteLater();
    QVERIFY(map.isNull());
    const int unitReads = Requests("GetMapUnit");
    Map *again = Open();
    QVERIFY(again);
    // Exactly one more read: the new window asks for the units itself and takes none over from the
    // destroyed one.
    QCOMPARE(Requests("GetMapUnit"), unitReads + 1);
    again->close();
    DeleteLater();
}

QTEST_MAIN(TestMapsWindow)
#include "tst_maps_window.moc"
