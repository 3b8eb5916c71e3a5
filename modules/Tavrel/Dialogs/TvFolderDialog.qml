import QtQuick
import Qt.labs.platform as Platform

// The platform's own folder dialog (Qt Widgets' where it has none), a window of its own. A page
// that loads it by address (a Loader's source) leaves the platform dialogs' module out of its own
// load until the dialog is first wanted.
Platform.FolderDialog {
}
