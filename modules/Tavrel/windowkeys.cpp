/*
 * Turns a key press into a window action by looking it up in one fixed table. The modifiers are
 * masked first, then must equal a row's exactly; None means no row matched.
 */
#include "windowkeys.h"

const QList<WindowKeys::Binding> &WindowKeys::bindings()
{
    static const QList<Binding> table = {
        { Qt::Key_Left, Qt::AltModifier, GoBack },
        { Qt::Key_Right, Qt::AltModifier, GoForward },
        { Qt::Key_F7, Qt::NoModifier, ToggleConnectionBar },
        { Qt::Key_F8, Qt::NoModifier, ToggleLiveDrawer },
        { Qt::Key_F4, Qt::NoModifier, WriteToDisplay },
        { Qt::Key_F4, Qt::AltModifier, CloseWindow },
        { Qt::Key_Z, Qt::ControlModifier, Undo },
        { Qt::Key_Y, Qt::ControlModifier, Redo },
        { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Redo },
        { Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, DeveloperChord },
    };
    return table;
}

Qt::KeyboardModifiers WindowKeys::namingModifiers()
{
    // Meta has no row but stays in the mask, so Meta+F7 matches nothing.
    return Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
}

int WindowKeys::action(int key, int modifiers)
{
    const Qt::KeyboardModifiers held = Qt::KeyboardModifiers(modifiers) & namingModifiers();
    for (const Binding &binding : bindings()) {
        // Ctrl+Shift+Z skips the Undo row, which holds Ctrl alone, and reaches Redo.
        if (binding.key == key && binding.modifiers == held)
            return binding.action;
    }
    return None;
}

#include "moc_windowkeys.cpp"
