#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The badge pass: one category of a scan result.
struct BadgeCategoryInfo
{
    qint64 categoryId = 0;
    QString categoryName;
    QString categoryColor;
};

Q_DECLARE_METATYPE(BadgeCategoryInfo)
