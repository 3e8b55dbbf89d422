/*
 * Installs an event filter that swallows the auto-repeated presses of Return and Enter on a field.
 */
#include "tl_held_return.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class HeldReturnFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // True stops the event before the field sees it.
        return key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    }
};

} // namespace

void IgnoreHeldReturn(QWidget *field)
{
    // The field is the filter's parent and deletes it.
    field->installEventFilter(new HeldReturnFilter(field));
}
