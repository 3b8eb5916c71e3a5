#pragma once

#include "surfaceplotgeometry.h"
#include "surfacetable.h"

#include <limits>

#include <QMutex>
#include <QString>

/// Everything a table surface plot draws, shared by the item on the GUI thread and its renderer
/// and overlay on the render thread. Every field is read and written with the mutex held, and
/// nobody emits a signal or requests a repaint while holding it.
struct SurfacePlotSharedData
{
    QMutex mutex;
    SurfaceTable table;
    SurfaceView view;
    int selX1 = -1;
    int selY1 = -1;
    int selX2 = -1;
    int selY2 = -1;
    double activeX = std::numeric_limits<double>::quiet_NaN();
    double activeY = std::numeric_limits<double>::quiet_NaN();
    QString captionX;
    QString captionY;
};
