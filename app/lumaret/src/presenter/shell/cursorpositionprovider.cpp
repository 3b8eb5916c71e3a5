/*
 * Asks QCursor afresh for the global position on each call and stores nothing.
 */
#include "cursorpositionprovider.h"

#include <QCursor>

CursorPositionProvider::CursorPositionProvider(QObject *parent) : QObject(parent) { }

QPointF CursorPositionProvider::cursorPos() const
{
    return QCursor::pos();
}

#include "moc_cursorpositionprovider.cpp"
