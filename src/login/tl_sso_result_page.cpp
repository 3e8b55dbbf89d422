#include "tl_sso_result_page.h"

#include "tl_registered_secrets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>

const QString kSsoResultPageTitle = QStringLiteral("Print Env Variables");

namespace {

// A paragraph ends at its first "</p>", also when the page breaks lines in it.
QString paragraphText(QString part)
{
    part.remove(QStringLiteral("<p hidden=\\\"hidden\\\">"));
    const int end = part.indexOf(QLatin1String("</p>"));
    if (end >= 0)
        part.truncate(end);
    return part.trimmed();
}

QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toVariant().toString();
}

} // namespace

SsoResultPage ReadSsoResultPage(const QString &html)
{
    SsoResultPage page;
    if (html.isEmpty())
        return page;
    QString description;
    const QStringList parts = html.split(QStringLiteral("<p hidden=\"hidden\">"));
    for (const QString &part : parts) {
        const QString text = paragraphText(part);
        if (text.startsWith(QLatin1String("retAdfsCode:"))) {
            const QStringList pieces = text.split(QLatin1Char(':'));
            if (pieces.size() == 2 && pieces.first() == QLatin1String("retAdfsCode"))
                page.code = pieces.at(1);
        } else if (text.startsWith(QLatin1String("retAdfsDesc:"))) {
            description = text.mid(int(qstrlen("retAdfsDesc:")));
        }
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(description.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return page;
    const QJsonObject object = document.object();
    page.account = textOf(object, "account").trimmed();
    page.token = textOf(object, "token").trimmed();
    RegisterSecretForLog(page.token);
    page.result_code = textOf(object, "result_code");
    page.result_desc = textOf(object, "result_desc");
    page.error_code = textOf(object, "error_code");
    return page;
}
