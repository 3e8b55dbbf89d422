#include "tl_pinyin.h"
#include "tl_text_helpers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

class TstTextHelpers : public QObject
{
    Q_OBJECT

    QFont m_font;

    int width(const QString &text) const { return QFontMetrics(m_font).horizontalAdvance(text); }

private slots:
    void initTestCase()
    {
        m_font = QGuiApplication::font();
        m_font.setPixelSize(14);
    }

    void elideNeedsStrictlyNarrowerText()
    {
        const QString text = QStringLiteral("Emergency drill");
        QCOMPARE(ElideTextToWidth(text, width(text) + 1, m_font), text);
        const QString elided = ElideTextToWidth(text, width(text), m_font);
        QVERIFY(elided != text);
        QVERIFY(elided.endsWith(QChar(0x2026)));
    }

    void splitFirstLine()
    {
        QString first;
        const int twoWords = width(QStringLiteral("alpha")) + width(QStringLiteral(" ")) + width(QStringLiteral("beta"));
        QCOMPARE(SplitFirstLineToWidth(QStringLiteral("alpha beta gamma"), twoWords, m_font, first), QStringLiteral("gamma"));
        QCOMPARE(first, QStringLiteral("alpha beta "));

        // A first word exactly as wide as the line stays whole.
        QCOMPARE(SplitFirstLineToWidth(QStringLiteral("abc def"), width(QStringLiteral("abc")), m_font, first), QStringLiteral("def"));
        QCOMPARE(first, QStringLiteral("abc "));

        // An over-long word is cut where it reaches the width.
        QCOMPARE(SplitFirstLineToWidth(QStringLiteral("abcdefghij"), width(QStringLiteral("abcd")), m_font, first), QStringLiteral("efghij"));
        QCOMPARE(first, QStringLiteral("abcd"));

        QCOMPARE(SplitFirstLineToWidth(QString(), 100, m_font, first), QString());
        QCOMPARE(first, QString());
    }

    void fitTwoLinesReportsWidths()
    {
        int w1 = -1;
        int w2 = -1;
        const QString one = QStringLiteral("alpha");
        QCOMPARE(FitTextToTwoLines(one, width(one), m_font, w1, w2), one);
        QCOMPARE(w1, width(one));
        QCOMPARE(w2, 0);

        const QString text = QStringLiteral("alpha beta");
        QCOMPARE(FitTextToTwoLines(text, width(QStringLiteral("alpha ")), m_font, w1, w2), QStringLiteral("alpha beta"));
        QCOMPARE(w1, width(QStringLiteral("alpha ")));
        QCOMPARE(w2, width(QStringLiteral("beta")));
    }

    void fitThreeLines()
    {
        bool cut = false;
        const QString word = QString(60, QLatin1Char('m'));
        const int w = width(QString(10, QLatin1Char('m')));
        const QString visible = FitTextToThreeLines(word, w, m_font, QStringLiteral("...See More"), cut);
        QVERIFY(cut);
        QVERIFY(visible.size() < 30);
        QVERIFY(width(visible) >= 3 * w - width(QStringLiteral("...See More")));

        const QString shortText = QStringLiteral("a b");
        QCOMPARE(FitTextToThreeLines(shortText, 500, m_font, QStringLiteral("...See More"), cut), shortText);
        QVERIFY(!cut);
    }

    // Two lines at most; the second keeps room for the suffix when the text is cut.
    void fitWithSuffix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one line") << "mmmm mmmm" << "mm" << "mmmm mmmm" << false;
        QTest::newRow("second line beside the suffix") << "mmmm mmmm mmmm" << "m" << "mmmm mmmm mmmm" << false;
        QTest::newRow("second line wants the suffix's room")
            << "mmmm mmmm mmmm mmmm" << "mm" << "mmmm mmmm mmmm " << true;
        QTest::newRow("a third line is dropped")
            << "mmmm mmmm mmmm mmmm mmmm mmmm" << "mm" << "mmmm mmmm mmmm " << true;
        QTest::newRow("no blank, within three lines") << QString(20, QLatin1Char('m')) << "mm" << QString(20, QLatin1Char('m')) << false;
    }

    void fitWithSuffix()
    {
        QFETCH(QString, text);
        QFETCH(QString, suffix);
        QFETCH(QString, visible);
        QFETCH(bool, cut);
        bool wasCut = !cut;
        // Room for two words a line, as the wrapping measures words and blanks apart.
        const int twoWords = 2 * width(QStringLiteral("mmmm")) + width(QStringLiteral(" "));
        QCOMPARE(FitTextWithSuffix(text, twoWords, m_font, suffix, wasCut), visible);
        QCOMPARE(wasCut, cut);
    }

    void fitWithSuffixCutsAnUnbrokenWordAtThreeLines()
    {
        bool cut = false;
        const QString suffix = QStringLiteral("...See More");
        const int w = width(QString(10, QLatin1Char('m')));
        const QString visible = FitTextWithSuffix(QString(60, QLatin1Char('m')), w, m_font, suffix, cut);
        QVERIFY(cut);
        QCOMPARE(visible, QString(60, QLatin1Char('m')).left(visible.size()));
        QVERIFY(width(visible) >= 3 * w - width(suffix));
        QVERIFY(width(visible.chopped(1)) < 3 * w - width(suffix));
    }

    void wrapTextToLines()
    {
        const QString fits = QStringLiteral("short");
        QCOMPARE(WrapTextToLines(fits, m_font, width(fits) + 1), fits);

        const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const QString wrapped = WrapTextToLines(text, m_font, width(QStringLiteral("abcdefgh")));
        QCOMPARE(wrapped.count(QLatin1Char('\n')), 2);
        QVERIFY(wrapped.endsWith(QStringLiteral("...")));

        // Fewer than four characters fit on the third line: only the ellipsis is left.
        const QString tiny = WrapTextToLines(text, m_font, width(QStringLiteral("ab")));
        QCOMPARE(tiny.count(QLatin1Char('\n')), 2);
        QVERIFY2(tiny.endsWith(QStringLiteral("\n...")), qPrintable(tiny));
    }

    void wrapWords()
    {
        const QString text = QStringLiteral("a  long-long-long-long-word b");
        QCOMPARE(WrapWordsToWidth(text, m_font, 0), text);
        const int w = width(QStringLiteral("long-lo")) + 10;
        const QString wrapped = WrapWordsToWidth(text, m_font, w);
        QVERIFY(wrapped.startsWith(QStringLiteral("a  ")));
        QVERIFY(wrapped.contains(QStringLiteral(" \n")));
        QCOMPARE(QString(wrapped).remove(QStringLiteral(" \n")).remove(QLatin1Char(' ')),
                 QString(text).remove(QLatin1Char(' ')));
        // A width below the margin still ends, one character per piece.
        QCOMPARE(WrapWordsToWidth(QStringLiteral("abc"), m_font, 5), QStringLiteral("a \nb \nc \n"));
    }

    void formatTimeAmPm_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("midnight") << "00:30" << "00:30 AM";
        QTest::newRow("morning") << "09:15" << "09:15 AM";
        QTest::newRow("before noon") << "11:59" << "11:59 AM";
        QTest::newRow("noon") << "12:00" << "12:00 PM";
        QTest::newRow("afternoon") << "13:05" << "01:05 PM";
        QTest::newRow("evening") << "21:59" << "09:59 PM";
        QTest::newRow("late") << "22:40" << "10:40 PM";
        QTest::newRow("last hour") << "23:00" << "11:00 PM";
    }

    void formatTimeAmPm()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(FormatTimeAmPm(in), out);
    }

    void msecsToDateTime()
    {
        qputenv("TZ", "UTC");
        tzset();
        QCOMPARE(ChangeMsecsToDateTime(1766318400123LL), QStringLiteral("12/21/2025 12:00:00"));
    }

    // Start-up leaves the table to the first name that needs it.
    void theFirstPinyinKeyLoadsTheTable()
    {
        QVERIFY(PinyinTable().isEmpty());
        QCOMPARE(ToPinyin(QStringLiteral("\u5F20\u4E09")), QStringLiteral("zhang1san1"));
        QVERIFY(PinyinTable().size() > 20000);
        QVERIFY(ComparePinyinLess(QStringLiteral("\u738B\u4E94"), QStringLiteral("\u5F20\u4E09")));
    }

    void pinyinKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("chinese name") << QStringLiteral("\u5F20\u4E09") << "zhang1san1";
        QTest::newRow("latin upper case") << "ABC" << "abc";
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("mixed") << QStringLiteral("Li \u4E2D") << "li zhong1";
    }

    void pinyinKeys()
    {
        if (PinyinTable().isEmpty())
            LoadPinyinTable();
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(ToPinyin(text), key);
    }

    void pinyinSortOrder()
    {
        if (PinyinTable().isEmpty())
            LoadPinyinTable();
        QStringList names{QStringLiteral("\u5F20\u4E09"), QStringLiteral("li"), QStringLiteral("\u738B\u4E94"),
                          QStringLiteral(" Anna")};
        std::sort(names.begin(), names.end(), ComparePinyinLess);
        QCOMPARE(names, (QStringList{QStringLiteral(" Anna"), QStringLiteral("li"), QStringLiteral("\u738B\u4E94"),
                                     QStringLiteral("\u5F20\u4E09")}));
    }
};

QTEST_MAIN(TstTextHelpers)
#include "tst_text_helpers.moc"
