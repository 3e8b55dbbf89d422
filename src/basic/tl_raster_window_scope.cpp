#include "tl_raster_window_scope.h"

#include <QCoreApplication>

// Qt reads the attribute as it makes a top-level's window object, which it
// keeps for the widget's life: it holds for the windows made meanwhile alone.
RasterWindowScope::RasterWindowScope()
    : was_forced_(QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets))
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
}

RasterWindowScope::~RasterWindowScope()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, was_forced_);
}
