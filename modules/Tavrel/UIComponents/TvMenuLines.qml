import QtQml

// The lines of a TvMenu, given as its `lines` component: its items, separators and submenus in
// their order, and Instantiators whose items go in their place.
QtObject {
    default property list<QtObject> entries
}
