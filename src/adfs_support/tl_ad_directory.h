#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace tolvaren::adfs {

// One column of a search row as the directory returns it: the attribute
// name, its value type and its values in directory order.
struct ADColumn
{
    QString name;
    int value_type = 0;
    QStringList values;
};
using ADRow = QList<ADColumn>;

// An open search object below one directory entry. Result codes are the
// directory's own: 0 is success, anything else a failure.
class ADSearch
{
public:
    virtual ~ADSearch() = default;
    virtual long SetSubtreeScope() = 0;
    // An empty attribute list asks for every attribute.
    virtual long Execute(const QString &filter, const QStringList &attributes, QList<ADRow> *rows) = 0;
    // What went wrong last, for the log.
    virtual QString LastError() const = 0;
};

// Whose domain a query reads: this computer's or the logged-on user's. They
// differ where a user of one domain logs on to a computer of another.
enum class DomainMember { Computer, User };

// The directory the workstation belongs to, as the queries reach it.
class ADDirectory
{
public:
    virtual ~ADDirectory() = default;
    // Opens the directory of the member's domain at its root.
    virtual long OpenRootDse(DomainMember member) = 0;
    virtual void CloseRootDse() = 0;
    virtual bool ReadDefaultNamingContext(QString *context) = 0;
    // The distinguished names of this computer and of the logged-on user.
    virtual long ComputerName(QString *distinguishedName) = 0;
    virtual long UserName(QString *distinguishedName) = 0;
    virtual long OpenSearch(const QString &distinguishedName, std::unique_ptr<ADSearch> *search) = 0;
    // What went wrong last, for the log.
    virtual QString LastError() const = 0;
    // The most one whole query may take, every call inside it included.
    virtual std::chrono::milliseconds QueryBound() const { return std::chrono::milliseconds(13000); }
};

// The directory the next query uses: the one installed, else this
// workstation's LDAP directory, a new one for each query so that a query
// left behind by its bound shares nothing with the next.
std::shared_ptr<ADDirectory> CurrentADDirectory();
void SetADDirectory(std::shared_ptr<ADDirectory> directory);

} // namespace tolvaren::adfs
