import QtQuick
import Tavrel

// A list of the window. It keeps Qt Quick's cache of the rows made ahead of those it shows, and
// waits for no row its model took away while it was being made (RowsAhead).
ListView {
    RowsAhead.enabled: true
}
