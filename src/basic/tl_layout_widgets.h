#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

// The widgets of one kind that a layout holds directly, in its order.
template <typename Widget>
QList<Widget *> WidgetsInLayout(const QLayout *layout)
{
    QList<Widget *> widgets;
    for (int index = 0; index < layout->count(); ++index) {
        if (auto *widget = qobject_cast<Widget *>(layout->itemAt(index)->widget()))
            widgets << widget;
    }
    return widgets;
}
