/*
 * Reduces a compiler's function signature to the bare qualified name.
 */
#include "tl_log_line.h"

QByteArray QualifiedFunctionName(const char *prettyFunction)
{
    // "void Foo::bar(int) const" -> "Foo::bar"
    QByteArray name(prettyFunction);
    const int paren = name.indexOf('(');
    if (paren > 0)
        name.truncate(paren);
    // The arguments are cut already, so the last space stands before the name.
    const int space = name.lastIndexOf(' ');
    if (space >= 0)
        name.remove(0, space + 1);
    // In "char *Foo::bar()" the star sticks to the name.
    while (name.startsWith('*') || name.startsWith('&'))
        name.remove(0, 1);
    return name.replace("{anonymous}::", "");
}
