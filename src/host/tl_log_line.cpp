#include "tl_log_line.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_earlyMutex;
QStringList g_earlyProblems;
bool g_logFileOpen = false;

} // namespace

QByteArray QualifiedFunctionName(const char *prettyFunction)
{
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
    return name.replace("{anonymous}::", "");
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
