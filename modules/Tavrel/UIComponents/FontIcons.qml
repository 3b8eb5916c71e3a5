pragma Singleton
import QtQuick

// Glyphs of the icon font by name, for the buttons that show one. The icon font has no
// right-handed open lock, so that name draws the plain open lock; nor a captive portal or a
// trash can, drawn as the globe and the bin.
QtObject {
    readonly property string arrow_back: "\ue5c4"
    readonly property string arrow_forward: "\ue5c8"
    readonly property string bug_report: "\ue868"
    readonly property string close: "\ue5cd"
    readonly property string download: "\uf090"
    readonly property string edit: "\ue3c9"
    readonly property string folder_open: "\ue2c8"
    readonly property string lock_open_right: "\ue898"
    readonly property string save: "\ue161"
    readonly property string save_as: "\ueb60"
    readonly property string sync: "\ue627"
    readonly property string sync_problem: "\ue629"
    readonly property string upload: "\uf09b"
    readonly property string chevron_left: "\ue5cb"
    readonly property string chevron_right: "\ue5cc"
    readonly property string assignment_turned_in: "\ue862"
    readonly property string captive_portal: "\ue894"
    readonly property string delete_forever: "\ue92b"
    readonly property string folder: "\ue2c7"
    readonly property string refresh: "\ue5d5"
    readonly property string sync_disabled: "\ue628"
    readonly property string trash: "\ue872"
}
