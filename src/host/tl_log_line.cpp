#include "tl_log_line.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_earlyMutex;
QStringList g_earlyProblems;
bool g_logFileOpen = false;

} // namespace

QByteArray QualifiedFunctionName(const char *prettyFunction)
{
    // Worked out once per function and thread (the names are the program's
    // own __PRETTY_FUNCTION__ strings): some lines come hundreds of times a
    // second.
    thread_local QHash<const char *, QByteArray> names;
    const auto known = names.constFind(prettyFunction);
    if (known != names.constEnd())
        return known.value();
    // "void Foo::bar(int) const" -> "Foo::bar"
    QByteArray name(prettyFunction);
    const int paren = name.indexOf('(');
    if (paren > 0)
        name.truncate(paren);
    const int space = name.lastIndexOf(' ');
    if (space >= 0)
        name.remove(0, space + 1);
    while (name.startsWith('*') || name.startsWith('&'))
        name.remove(0, 1);
    name.replace("{anonymous}::", "");
    names.insert(prettyFunction, name);
    return name;
}

QString LogCallSite(const char *file, int line, const char *prettyFunction)
{
    return QString::fromUtf8(file) + QLatin1Char(' ') + QString::number(line) + QLatin1Char(' ') +
           QString::fromUtf8(QualifiedFunctionName(prettyFunction));
}

EarlyProblemLine::EarlyProblemLine()
{
    m_stream.emplace(&m_text);
}

EarlyProblemLine::~EarlyProblemLine()
{
    // The stream writes its last item when it ends.
    m_stream.reset();
    const QString line = m_text.trimmed();
    qWarning().noquote() << line;
    QMutexLocker lock(&g_earlyMutex);
    if (!g_logFileOpen)
        g_earlyProblems.append(line);
}

QStringList TakeEarlyProblems()
{
    QMutexLocker lock(&g_earlyMutex);
    g_logFileOpen = true;
    QStringList taken;
    taken.swap(g_earlyProblems);
    return taken;
}
