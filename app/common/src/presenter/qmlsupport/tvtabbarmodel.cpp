/*
 * Serves a flat list of tabs to QML views. setTabs replaces the whole list, and the two update
 * methods change the right icon of one tab. All three wrap the change in a model reset, so views
 * drop what they hold and read the rows again through data, under the names that roleNames gives.
 */
#include "tvtabbarmodel.h"

TvTabBarModel::TvTabBarModel(QObject *parent) : QAbstractListModel(parent)
{
}

void TvTabBarModel::setTabs(const QList<TvTabBarItem> &tabs)
{
    // The list may change only between the begin and end calls, so that views do not read rows
    // that no longer match.
    beginResetModel();
    m_tabs = tabs;
    endResetModel();
}

int TvTabBarModel::rowCount(const QModelIndex &) const
{
    return int(m_tabs.size());
}

QVariant TvTabBarModel::data(const QModelIndex &index, int role) const
{
    // Guards the upper bound as well, since an index made before a reset can point past a shorter
    // list.
    if (!index.isValid() || index.row() >= m_tabs.size())
        return {};
    const TvTabBarItem &tab = m_tabs.at(index.row());
    switch (role) {
    // The default role gives the name too, for views that ask for no special role.
    case Qt::DisplayRole:
    case NameRole:
        return tab.name;
    case LeftIconImageFileRole:
        return tab.leftIconImageFile;
    case RightIconImageFileRole:
        return tab.rightIconImageFile;
    case LeftIconMaxSizeRole:
        return tab.leftIconMaxSize;
    case RightIconMaxSizeRole:
        return tab.rightIconMaxSize;
    case LeftIconCodePointRole:
        return tab.leftIconCodePoint;
    case RightIconCodePointRole:
        return tab.rightIconCodePoint;
    case RightFontIconColorRole:
        return tab.rightFontIconColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> TvTabBarModel::roleNames() const
{
    // Built once, on the first call. These strings are what QML delegates bind to, so renaming one
    // breaks its bindings. The base class names are not merged in.
    static const QHash<int, QByteArray> names {
        { LeftIconImageFileRole, "leftIconImageFile" },
        { RightIconImageFileRole, "rightIconImageFile" },
        { NameRole, "name" },
        { LeftIconMaxSizeRole, "leftIconMaxSize" },
        { RightIconMaxSizeRole, "rightIconMaxSize" },
        { LeftIconCodePointRole, "leftIconCodePoint" },
        { RightIconCodePointRole, "rightIconCodePoint" },
        { RightFontIconColorRole, "rightFontIconColor" },
    };
    return names;
}

void TvTabBarModel::updateRightIcon(int index, const QString &iconFilename, double iconMaxSize)
{
    // An index outside the list is ignored without a reset.
    if (index < 0 || index >= m_tabs.size())
        return;
    beginResetModel();
    m_tabs[index].rightIconImageFile = iconFilename;
    m_tabs[index].rightIconMaxSize = iconMaxSize;
    endResetModel();
}

void TvTabBarModel::updateRightFontIcon(int index, const QString &iconCodePoint,
                                        const QString &iconColor, double iconMaxSize)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    beginResetModel();
    m_tabs[index].rightIconCodePoint = iconCodePoint;
    m_tabs[index].rightFontIconColor = iconColor;
    // This size is shared with updateRightIcon, so the later of the two calls decides it. The
    // image file set there stays in place.
    m_tabs[index].rightIconMaxSize = iconMaxSize;
    endResetModel();
}

#include "moc_tvtabbarmodel.cpp"
