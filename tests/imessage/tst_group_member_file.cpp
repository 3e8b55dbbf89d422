// The group member file as every reader reads it, the deletion of a file
// that did not parse, and the bound on asking for it again.
#include "tl_group_member_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/member_files/") + QLatin1String(name);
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
        QCOMPARE(int(GroupMemberFile::Read(file, &entries)), result);
        QCOMPARE(Describe(entries), members);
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
        QVERIFY(GroupMemberFile::DeleteUnparsed(inside, cache));
        QVERIFY(!QFile::exists(inside));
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
