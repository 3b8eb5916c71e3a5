#pragma once

#include <QQuickItem>
#include <QRectF>

namespace TestSupport {

/// Whether a flickable moves its content in this direction: a list that moves its rows itself
/// along its orientation, any other flickable where its content is larger than itself.
inline bool scrolls(QQuickItem *item, Qt::Orientation orientation)
{
    if (!item->inherits("QQuickFlickable"))
        return false;
    if (item->inherits("QQuickItemView"))
        return item->property("orientation").toInt() == orientation;
    return orientation == Qt::Horizontal
            ? item->property("contentWidth").toReal() > item->width() + 0.5
            : item->property("contentHeight").toReal() > item->height() + 0.5;
}

/// Where a text item draws its text, in its own coordinates: its paddings and the alignments
/// place the text's own size. The horizontal alignment is the caller's to choose (as set, or as
/// the layout direction mirrors it). Not cut to the item.
inline QRectF textInk(QQuickItem *text, int horizontal)
{
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal x = horizontal == Qt::AlignRight ? text->width() - right - width
            : horizontal == Qt::AlignHCenter ? left + (text->width() - left - right - width) / 2
                                             : left;
    const qreal y = vertical == Qt::AlignBottom ? text->height() - bottom - height
            : vertical == Qt::AlignVCenter ? top + (text->height() - top - bottom - height) / 2
                                           : top;
    return QRectF(x, y, width, height);
}

}
