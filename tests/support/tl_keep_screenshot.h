#pragma once

#include <QString>
#include <QWidget>
#include <QtTest>

// Saves a grab of the widget for a person to look at when TL_SCREENSHOTS
// names a folder; does nothing otherwise.
inline void KeepScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(100); // laid out and painted as a person would see it
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
