/*
 * Leaves the randomness to QUuid::createUuid, with Id128 choosing the bare form.
 */
#include "tl_subtask_uuid.h"

#include <QUuid>

QString NewSubtaskUuid()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}
