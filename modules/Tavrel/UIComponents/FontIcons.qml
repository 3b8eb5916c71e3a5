pragma Singleton
import QtQuick

// Glyphs of the icon font by name, for the buttons that show one. The icon font has no
// right-handed open lock, so that name draws the plain open lock.
QtObject {
    readonly property string arrow_back: "\ue5c4"
    readonly property string arrow_forward: "\ue5c8"
    readonly property string bug_report: "\ue868"
    readonly property string close: "\ue5cd"
    readonly property string download: "\uf090"
    readonly property string folder_open: "\ue2c8"
    readonly property string lock_open_right: "\ue898"
    readonly property string save: "\ue161"
    readonly property string save_as: "\ueb60"
    readonly property string sync: "\ue627"
    readonly property string sync_problem: "\ue629"
    readonly property string upload: "\uf09b"
    readonly property string chevron_left: "\ue5cb"
    readonly property string chevron_right: "\ue5cc"
}
