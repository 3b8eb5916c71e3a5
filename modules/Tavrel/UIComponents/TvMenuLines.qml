import QtQml

// The lines of a TvMenu, given as its `lines` component: its items, separators and submenus in
// their order, and anything that fills them (an Instantiator, say).
QtObject {
    default property list<QtObject> entries
}
