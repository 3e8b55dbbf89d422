#pragma once

#include <QList>
#include <QString>

// One initial letter of the region chooser and its countries' texts (each
// "<name> +<code>", untranslated).
struct CountryCodeGroup
{
    const char *letter;
    QList<const char *> countries;
};

const QList<CountryCodeGroup> &CountryCallingCodeGroups();
