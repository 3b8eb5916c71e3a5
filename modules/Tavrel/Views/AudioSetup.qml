import QtQuick
import Tavrel.UIComponents

TvPage {
}
