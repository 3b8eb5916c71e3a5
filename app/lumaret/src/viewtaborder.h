#pragma once

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

/// Tab and Shift+Tab through the views that make their delegates as they come into view (a list,
/// a grid, a table) go in the model's order: within a delegate as the window orders its controls,
/// then on to the next row, or the next cell of the row and then the first of the next row, as in
/// a spreadsheet; that delegate is made and brought into view where the view had not made it.
/// Past the model's last delegate (or before its first) the keys go on to the control after (or
/// before) the view, and coming from there they enter the view at its first (or last) delegate.
/// Qt's own order follows the order in which the view happened to make its delegates, which
/// depends on how the user scrolled, so typing with Tab wrote the values into other cells.
namespace ViewTabOrder {

/// The control that Tab (`forward`) or Shift+Tab moves the keys to from the control `stop`, made
/// where the view had not made it; null where no view's delegates take part, and the window's own
/// order holds.
QQuickItem *next(QQuickItem *stop, bool forward);

/// Moves the window's keys on if the event is Tab or Shift+Tab and a view's delegates take part;
/// whether it did, and so took the event.
bool moveKeys(QQuickWindow *window, QKeyEvent *event);

}
