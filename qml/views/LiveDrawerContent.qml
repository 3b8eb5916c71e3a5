import QtQuick
import QtQuick.Controls.Basic
import Tavrel
import Tavrel.UIComponents

// The live data drawer's content: the live values above, the events below. The main window
// loads it by address when the drawer first shows, so that its own load leaves these out.
TvSplitView {
    id: liveSplit
    orientation: Qt.Vertical

    LiveDataPanel {
        objectName: "liveDataPanel"
        SplitView.minimumHeight: 200
        SplitView.preferredHeight: Published.settingsPresenter.liveValuesListHeight
        onHeightChanged: {
            if (liveSplit.resizing)
                Published.settingsPresenter.liveValuesListHeight = height
        }
    }
    LiveEventPanel {
        objectName: "liveEventPanel"
        SplitView.minimumHeight: 200
    }
}
