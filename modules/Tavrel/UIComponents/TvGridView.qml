import QtQuick
import Tavrel

// A grid of the window. It keeps Qt Quick's cache of the cells made ahead of those it shows, and
// waits for no cell its model took away while it was being made (RowsAhead).
GridView {
    RowsAhead.enabled: true
}
