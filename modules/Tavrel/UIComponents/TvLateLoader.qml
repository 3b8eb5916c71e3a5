import QtQuick

// Makes its item once the window has shown its first frame, a little at a time between frames,
// or at once when need() asks for it before then: what the first frame does not show is not made
// before it.
Loader {
    id: loader

    // Set when the window has shown its first frame.
    property bool windowShown: false
    // The item was asked for before it was made.
    property bool needed: false

    // The item, made now if it is not there yet.
    function need() {
        // Completes a load under way at once, and makes the next one so.
        asynchronous = false
        needed = true
        return item
    }

    active: windowShown || needed
    asynchronous: true
}
