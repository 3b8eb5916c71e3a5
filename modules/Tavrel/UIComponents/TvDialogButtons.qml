import QtQuick
import QtQuick.Controls.Basic

// The row of a dialog's standard answers (Ok, Cancel, Yes, No, Close) at its foot, each drawn as
// every other button of the window: a dialog takes it as its footer.
DialogButtonBox {
    id: box

    visible: count > 0
    alignment: Qt.AlignRight
    spacing: Style.dimensionSpacing * 2
    padding: 12
    delegate: TvButton { }

    // The dialog's own background shows through, its border included.
    background: Item { }
}
