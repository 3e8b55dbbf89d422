/*
 * Answers the ADDirectory calls from a JSON object instead of a live directory. The object gives
 * the naming context, the account names and, under "entries", the rows for each distinguished
 * name; OpenSearch hands the rows of one name to a Search, which filters their columns when
 * executed. Success is 0, and kFailed stands for every failure.
 */
#pragma once

#include "tl_ad_directory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A directory read from one scenario of the directory fixture.
class FixtureDirectory : public tolvaren::adfs::ADDirectory
{
public:
    // When the file cannot be read or has no such scenario, m_scenario stays empty: the root DSE
    // still opens, but the naming context, both names and every search then fail.
    explicit FixtureDirectory(const QString &scenario)
    {
        QFile file(QStringLiteral(TL_FIXTURES_DIR "/adfs_support/directory.json"));
        if (file.open(QIODevice::ReadOnly))
            m_scenario = QJsonDocument::fromJson(file.readAll()).object().value(scenario).toObject();
    }
    // A scenario of the fixture's form that a test builds itself.
    explicit FixtureDirectory(const QJsonObject &scenario)
        : m_scenario(scenario)
    {
    }

    long OpenRootDse(tolvaren::adfs::DomainMember) override
    {
        // A missing key reads as false, so a scenario names this only to make the call fail.
        return m_scenario.value("root_dse_fails").toBool() ? kFailed : 0;
    }
    void CloseRootDse() override {}
    bool ReadDefaultNamingContext(QString *context) override
    {
        *context = m_scenario.value("default_naming_context").toString();
        return !context->isEmpty();
    }
    long ComputerName(QString *dn) override { return nameOf("computer_dn", dn); }
    long UserName(QString *dn) override { return nameOf("user_dn", dn); }
    long OpenSearch(const QString &dn, std::unique_ptr<tolvaren::adfs::ADSearch> *search) override
    {
        // The name has to match its key exactly, case included. A name with an empty list of rows
        // opens and finds nothing, while an unknown name fails here and leaves search untouched.
        const QJsonObject entries = m_scenario.value("entries").toObject();
        if (!entries.contains(dn))
            return kFailed;
        *search = std::make_unique<Search>(entries.value(dn).toArray());
        return 0;
    }
    QString LastError() const override { return QStringLiteral("fixture"); }
    std::chrono::milliseconds QueryBound() const override
    {
        // Without the key the base class's own bound holds.
        return m_scenario.contains("query_bound_ms") ? std::chrono::milliseconds(m_scenario.value("query_bound_ms").toInt())
                                                     : ADDirectory::QueryBound();
    }

private:
    static constexpr long kFailed = 0x80072020L;

    class Search : public tolvaren::adfs::ADSearch
    {
    public:
        explicit Search(const QJsonArray &rows)
            : m_rows(rows)
        {
        }
        long SetSubtreeScope() override { return 0; }
        // The filter is ignored: the rows were already chosen by the name given to OpenSearch.
        // They are added to whatever the list holds.
        long Execute(const QString &, const QStringList &attributes, QList<tolvaren::adfs::ADRow> *rows) override
        {
            for (const QJsonValue &rowValue : m_rows) {
                tolvaren::adfs::ADRow row;
                for (const QJsonValue &columnValue : rowValue.toArray()) {
                    const QJsonObject column = columnValue.toObject();
                    const QString name = column.value("name").toString();
                    // An empty attribute list asks for all columns. With {"cn"}, a row of "cn" and
                    // "mail" comes back with "cn" alone; a row with neither still comes back, as
                    // an empty one.
                    if (!attributes.isEmpty() && !attributes.contains(name))
                        continue;
                    QStringList values;
                    for (const QJsonValue &value : column.value("values").toArray())
                        values << value.toString();
                    row.append({name, column.value("type").toInt(), values});
                }
                rows->append(row);
            }
            return 0;
        }
        QString LastError() const override { return QStringLiteral("fixture"); }

    private:
        QJsonArray m_rows;
    };

    long nameOf(const char *key, QString *dn)
    {
        *dn = m_scenario.value(QLatin1String(key)).toString();
        // An absent key and an empty string both count as a failed lookup.
        return dn->isEmpty() ? kFailed : 0;
    }

    QJsonObject m_scenario;
};
