#pragma once

#include "tl_corvane_stand_in.h"
#include "tl_widget_bench_main.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

// Gives the group a ready member file of `count` staff, every tenth a
// manager. Name number n is (n * nameStep) % count, so a step other than 1
// leaves the names in no order.
inline void SetBenchMemberFile(CorvaneStandIn &standIn, qint64 groupId, int count, int nameStep)
{
    QJsonArray members;
    for (int n = 0; n < count; ++n)
        members << QJsonObject{{"id", 200000 + n},
                               {"name", QStringLiteral("Staff %1").arg((qint64(n) * nameStep) % count, 4, 10, QLatin1Char('0'))},
                               {"type", n % 10 == 0 ? 1 : 0}};
    standIn.control(QJsonObject{{"op", "group_members.set"},
                                {"group_id", double(groupId)},
                                {"member_file", QJsonObject{{"mode", "ready"}, {"members", members}}}});
}

// The median time of a bare DOM parse of the file, the yardstick of the
// member-file benchmarks.
inline double BareParseMedianMs(int rounds, const QString &path)
{
    return MedianMs(rounds, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(&file, true));
    });
}
