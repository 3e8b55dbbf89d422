/*
 * Fills a ProvisioningParameters from the command-line switches or from the AutoAccount keys of
 * the client-wide settings file, and writes one back under the same keys. Neither reader reports
 * an error: a bad or absent type becomes 0 and an absent text stays empty, so isComplete tells
 * whether the result can be used. The texts pass through CutForLog or UrlForLog before they are
 * logged.
 */
#include "tl_provisioning_parameters.h"

#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_settings_file.h"
#include "tl_text_for_log.h"
#include "tl_url_for_log.h"

#include <QSettings>

namespace {

const QString kType = QStringLiteral("-type=");
const QString kCustomerId = QStringLiteral("-customer_id=");
const QString kApiAddress = QStringLiteral("-api_address=");
const QString kCustomerGroup = QStringLiteral("-auto_login_group");
const QString kParseFields = QStringLiteral("-parse_fields=");

// The argument is taken by value because remove edits it in place. Each occurrence of the switch
// text goes, wherever it stands: "-type= 2" becomes " 2" and, trimmed, "2".
QString switchValue(QString argument, const QString &switchText)
{
    return argument.remove(switchText, Qt::CaseInsensitive).trimmed();
}

// A type that is no number, or does not fit its byte, asks for nothing.
quint8 typeValue(const QString &text)
{
    bool ok = false;
    // "300" parses but fails the range test and gives 0, where a bare cast would give 44. Empty
    // text, "-1" and "2x" do not parse and give 0 too.
    const uint value = text.toUInt(&ok, 10);
    return ok && value <= 0xff ? static_cast<quint8>(value) : 0;
}

} // namespace

bool ProvisioningParameters::isComplete() const
{
    // The group and the parse fields may be empty; they do not count here.
    return (type == 1 || type == 2) && !api_url.isEmpty() && !customer_id.isEmpty();
}

ProvisioningParameters ParseProvisioningSwitches(const QStringList &arguments)
{
    ProvisioningParameters parameters;
    for (const QString &argument : arguments) {
        TL_LOG_INFO << RedactedForLog(argument);
        // The order of these tests matters when one argument contains two switches:
        // "-customer_id=a-type=2" is taken as a type, its value "-customer_id=a2" is no number,
        // and the type becomes 0 while the customer id stays unset.
        if (argument.contains(kType)) {
            parameters.type = typeValue(switchValue(argument, kType));
            TL_LOG_INFO << "type:" << parameters.type;
        } else if (argument.contains(kCustomerId)) {
            parameters.customer_id = switchValue(argument, kCustomerId);
            TL_LOG_INFO << "customer_id:" << CutForLog(parameters.customer_id);
        } else if (argument.contains(kApiAddress)) {
            parameters.api_url = switchValue(argument, kApiAddress);
            TL_LOG_INFO << "api_url:" << UrlForLog(parameters.api_url);
        } else if (argument.contains(kCustomerGroup)) {
            parameters.customer_group = switchValue(argument, kCustomerGroup);
            TL_LOG_INFO << "customer_group:" << CutForLog(parameters.customer_group);
        } else if (argument.contains(kParseFields)) {
            parameters.parse_fields = switchValue(argument, kParseFields);
            TL_LOG_INFO << "parse_fields:" << CutForLog(parameters.parse_fields);
        }
    }
    return parameters;
}

ProvisioningParameters ReadStoredProvisioning()
{
    SettingsFile settings(GetGlobalUserIniPath());
    ProvisioningParameters parameters;
    const int type = settings.value(QStringLiteral("AutoAccount/arg_type"), 0).toInt();
    // Checked as an int before it is narrowed: a stored 257 would otherwise become 1 and count as
    // a valid type.
    parameters.type = type >= 0 && type <= 0xff ? static_cast<quint8>(type) : 0;
    parameters.customer_id = settings.value(QStringLiteral("AutoAccount/customer_id")).toString();
    parameters.api_url = settings.value(QStringLiteral("AutoAccount/api_url")).toString();
    parameters.customer_group = settings.value(QStringLiteral("AutoAccount/customer_group")).toString();
    parameters.parse_fields = settings.value(QStringLiteral("AutoAccount/parse_fields")).toString();
    TL_LOG_INFO << "type:" << parameters.type << "customer_id:" << CutForLog(parameters.customer_id)
                << "customer_group:" << CutForLog(parameters.customer_group) << "api_url:" << UrlForLog(parameters.api_url)
                << "parse_fields:" << CutForLog(parameters.parse_fields);
    return parameters;
}

void StoreProvisioning(const ProvisioningParameters &parameters)
{
    WriteSettings(GetGlobalUserIniPath(), [&parameters](QSettings &settings) {
        settings.setValue(QStringLiteral("AutoAccount/arg_type"), int(parameters.type));
        settings.setValue(QStringLiteral("AutoAccount/customer_id"), parameters.customer_id);
        settings.setValue(QStringLiteral("AutoAccount/api_url"), parameters.api_url);
        settings.setValue(QStringLiteral("AutoAccount/customer_group"), parameters.customer_group);
        // For other types this key is neither written nor removed here.
        if (parameters.type == 2)
            settings.setValue(QStringLiteral("AutoAccount/parse_fields"), parameters.parse_fields);
    });
}
