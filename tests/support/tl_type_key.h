#pragma once

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

// A key typed as a user types it. The press may answer and close the window,
// and the events QTest runs after it may delete the window; QTest's own click
// would then send the release to the freed window. The release goes only
// while the window still exists, as the server's release does.
inline void TypeKey(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWindow> pressed = window;
    QTest::keyPress(window, key, modifiers);
    if (pressed)
        QTest::keyRelease(pressed.data(), key, modifiers);
}

// To whatever has the keyboard focus, as a user's key goes.
inline void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    TypeKey(QGuiApplication::focusWindow(), key, modifiers);
}
