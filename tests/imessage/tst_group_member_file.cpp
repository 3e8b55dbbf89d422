// The group member file as every reader reads it, the deletion of a file
// that did not parse, and the bound on asking for it again.
#include "tl_group_member_file.h"
#include "tl_irregular_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixtures' folder stands for the library's cache.
const QString kFixtures = QStringLiteral(TL_FIXTURES_DIR "/member_files/");

QString Fixture(const char *name)
{
    return kFixtures + QLatin1String(name);
}

QString HostileFixture(const char *name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/hostile_documents/") + QLatin1String(name);
}

// A member list beside a chain of `depth` nested elements, which lies
// depth + 1 deep.
QByteArray Nested(int depth)
{
    return "<g><us><u id=\"1\" n=\"Deep\" t=\"0\"/></us>" + QByteArray("<a>").repeated(depth)
        + QByteArray("</a>").repeated(depth) + "</g>";
}

// One member with `count` attributes besides its own three.
QByteArray ManyAttributes(int count)
{
    QByteArray attributes;
    for (int index = 0; index < count; ++index)
        attributes += " x" + QByteArray::number(index) + "=\"\"";
    return "<g><us><u id=\"1\" n=\"Wide\" t=\"0\"" + attributes + "/></us></g>";
}

using Entries = QList<GroupMemberEntry>;

QString Describe(const Entries &entries)
{
    QStringList parts;
    for (const GroupMemberEntry &entry : entries)
        parts << QStringLiteral("%1:%2:%3").arg(entry.id).arg(entry.name).arg(entry.type);
    return parts.join(QLatin1Char('|'));
}

} // namespace

class TstGroupMemberFile : public QObject
{
    Q_OBJECT

private slots:
    void readsTheMembersInDocumentOrder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("members");
        using R = GroupMemberFile::ReadResult;
        // "us" in any letter case, "u" exactly; other children skipped.
        QTest::newRow("lists in any case") << Fixture("upper_case_list.xml") << int(R::Read)
                                           << QStringLiteral("1001:Riley Park:0|1002:Sam Ortiz:1");
        QTest::newRow("duplicates in order") << Fixture("duplicates.xml") << int(R::Read)
                                             << QStringLiteral("1001:Old Name:0|1001:New Name:3");
        QTest::newRow("missing or malformed attributes") << Fixture("missing_attributes.xml") << int(R::Read)
                                                         << QStringLiteral("0::0|1003:No Type:0|0:Bad Numbers:0");
        // Only the members directly in a list directly under the document element.
        QTest::newRow("nested lists and members") << Fixture("nested_lists.xml") << int(R::Read)
                                                  << QStringLiteral("1001:Direct:0");
        QTest::newRow("no list") << Fixture("no_list.xml") << int(R::Read) << QString();
        QTest::newRow("64-bit ids, entities, namespaces") << Fixture("namespaced.xml") << int(R::Read)
                                                          << QStringLiteral("9007199254740993:Casey & Co:2");
        QTest::newRow("not well-formed") << Fixture("unparsable.xml") << int(R::NotParsed) << QString();
        QTest::newRow("missing") << Fixture("absent.xml") << int(R::NotOpened) << QString();
    }

    void readsTheMembersInDocumentOrder()
    {
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(QString, members);
        Entries entries;
        QCOMPARE(int(GroupMemberFile::Read(file, kFixtures, &entries)), result);
        QCOMPARE(Describe(entries), members);
    }

    // Documents that crashed the DOM parser (its recursion overflowed the
    // stack), kept it busy for seconds or made it expand entities are
    // refused as a broken file is, before the parser sees them.
    void refusesDocumentsBeyondTheLimits_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        using R = GroupMemberFile::ReadResult;
        const auto fixture = [](const char *name) {
            QFile file(HostileFixture(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTest::newRow("256 deep") << Nested(255) << int(R::Read);
        QTest::newRow("257 deep") << Nested(256) << int(R::NotParsed);
        QTest::newRow("30,000 deep") << Nested(30000) << int(R::NotParsed);
        QTest::newRow("64 attributes") << ManyAttributes(61) << int(R::Read);
        QTest::newRow("65 attributes") << ManyAttributes(62) << int(R::NotParsed);
        QTest::newRow("20,000 attributes") << ManyAttributes(20000) << int(R::NotParsed);
        QTest::newRow("entity expansion") << fixture("entity_expansion.xml") << int(R::NotParsed);
        QTest::newRow("external entity") << fixture("external_entity.xml") << int(R::NotParsed);
    }

    void refusesDocumentsBeyondTheLimits()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QVERIFY(!content.isEmpty());
        QTemporaryDir cache;
        const QString path = cache.filePath(QStringLiteral("members.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        Entries entries;
        QCOMPARE(int(GroupMemberFile::Read(path, cache.path(), &entries)), result);
        QCOMPARE(entries.size(), result == int(GroupMemberFile::ReadResult::Read) ? 1 : 0);
    }

    // Only a regular file inside the cache is read: a FIFO there would hold
    // the reader for ever, a device would be read without end.
    void readsOnlyRegularFilesInsideTheCache_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to a device") << QStringLiteral("device");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("outside the cache") << QStringLiteral("outside");
        QTest::newRow("no cache folder") << QStringLiteral("no cache");
    }

    void readsOnlyRegularFilesInsideTheCache()
    {
        QFETCH(QString, kind);
        QTemporaryDir cache;
        const QString path = cache.filePath(QStringLiteral("members.xml"));
        QString folder = cache.path();
        QVERIFY(PlaceSpecialFile(kind, path) || QFile::copy(Fixture("duplicates.xml"), path));
        if (kind == QLatin1String("outside"))
            folder = kFixtures;
        else if (kind == QLatin1String("no cache"))
            folder.clear();
        // With the current folder holding the file, an empty cache folder must not stand for it.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(cache.path());
        Entries entries;
        const int result = int(GroupMemberFile::Read(path, folder, &entries));
        QDir::setCurrent(previous);
        QCOMPARE(result, int(GroupMemberFile::ReadResult::NotParsed));
        QVERIFY(entries.isEmpty());
    }

    void onlyARegularFileInsideTheCacheIsDeleted()
    {
        QTemporaryDir root;
        const QString cache = root.path() + QStringLiteral("/cache/");
        QDir().mkpath(cache);
        const auto write = [](const QString &path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<broken");
        };
        const QString inside = cache + QStringLiteral("members_1.xml");
        const QString outside = root.path() + QStringLiteral("/members_2.xml");
        const QString link = cache + QStringLiteral("members_3.xml");
        const QString sneaky = cache + QStringLiteral("../members_4.xml");
        write(inside);
        write(outside);
        write(root.path() + QStringLiteral("/members_4.xml"));
        QVERIFY(QFile::link(outside, link));

        QVERIFY(!GroupMemberFile::DeleteUnparsed(link, cache));
        QVERIFY(QFile::exists(link) && QFile::exists(outside));
        QVERIFY(!GroupMemberFile::DeleteUnparsed(outside, cache));
        QVERIFY(QFile::exists(outside));
        QVERIFY(!GroupMemberFile::DeleteUnparsed(sneaky, cache));
        QVERIFY(QFile::exists(sneaky));
        QVERIFY(!GroupMemberFile::DeleteUnparsed(cache, cache));
        // No cache folder: nothing is deleted, not even under the current folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(cache);
        const bool deletedWithoutCache = GroupMemberFile::DeleteUnparsed(inside, QString());
        QDir::setCurrent(previous);
        QVERIFY(!deletedWithoutCache);
        QVERIFY(QFile::exists(inside));
        QVERIFY(GroupMemberFile::DeleteUnparsed(inside, cache));
        QVERIFY(!QFile::exists(inside));
    }

    // The root as the cache folder would hold every file of the machine.
    void aRootOrEmptyCacheFolderDeletesNothing_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::newRow("root") << "/";
        QTest::newRow("root, dot") << "/.";
        QTest::newRow("root, dot dot") << "/..";
        QTest::newRow("root, doubled") << "//";
        QTest::newRow("empty") << "";
    }
    void aRootOrEmptyCacheFolderDeletesNothing()
    {
        QFETCH(QString, cache);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("members_1.xml"));
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<broken");
        broken.close();
        QVERIFY(!GroupMemberFile::DeleteUnparsed(file, cache));
        QVERIFY(QFile::exists(file));
    }

    void asksAgainOncePerGroupWithinAMinute()
    {
        GroupMemberFileRetry retry;
        QVERIFY(retry.MayAskAgain(7, 1000));
        QVERIFY(!retry.MayAskAgain(7, 1000 + GroupMemberFileRetry::kWindowMs - 1));
        QVERIFY(retry.MayAskAgain(8, 1000));
        QVERIFY(retry.MayAskAgain(7, 1000 + GroupMemberFileRetry::kWindowMs));
        retry.Succeeded(8);
        QVERIFY(retry.MayAskAgain(8, 1001));
    }
};

QTEST_GUILESS_MAIN(TstGroupMemberFile)
#include "tst_group_member_file.moc"
