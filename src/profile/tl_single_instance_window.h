#pragma once

#include "tl_widget_helpers.h"

#include <QWidget>

// The account dialogs exist once each: made on first use with the given
// parent and centred, ended by GetUnInstance (which closes the window and
// deletes it later), so the next opening builds it anew.
template <typename Window>
class SingleInstanceWindow
{
public:
    static Window *GetInstance(QWidget *parent = nullptr)
    {
        if (!Instance()) {
            Instance() = new Window(parent);
            MoveWidgetToCenter(Instance());
        }
        return Instance();
    }
    static bool HasInstance() { return Instance() != nullptr; }
    static void GetUnInstance()
    {
        Window *window = Instance();
        if (!window)
            return;
        Instance() = nullptr;
        window->close();
        window->deleteLater();
    }

protected:
    // For the window's destructor: one deleted another way (with its parent)
    // is forgotten too.
    static void Forget(const Window *window)
    {
        if (Instance() == window)
            Instance() = nullptr;
    }
    static Window *&Instance()
    {
        static Window *window = nullptr;
        return window;
    }
};
