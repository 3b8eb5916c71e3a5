#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The window's own keys, the ones its root takes when no focused item did: each acts only with
/// exactly the modifiers that name it (F4 alone writes; Ctrl+F4 is no F4). The keypad's flag is
/// no modifier of a key's name.
class WindowKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Action {
        None,
        GoBack,
        GoForward,
        ToggleConnectionBar,
        ToggleLiveDrawer,
        WriteToDisplay,
        // As a window manager takes Alt+F4 where there is one: the window's close, which asks
        // about unsaved work first.
        CloseWindow,
        Undo,
        Redo,
        DeveloperChord,
    };
    Q_ENUM(Action)

    struct Binding
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        Action action;
    };

    using QObject::QObject;

    /// Every key of the window with its modifiers, each once.
    static const QList<Binding> &bindings();
    /// The modifiers a key's name may hold.
    static Qt::KeyboardModifiers namingModifiers();

    /// The action of the key pressed with those modifiers: None for any other combination. An
    /// int, which the window's key handler can type.
    Q_INVOKABLE static int action(int key, int modifiers);
};
