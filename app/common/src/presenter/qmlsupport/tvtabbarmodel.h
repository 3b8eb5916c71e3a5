#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

/// One tab of a tab bar: its name and optional image or font-glyph icons on either side.
struct TvTabBarItem
{
    QString leftIconImageFile;
    QString leftIconCodePoint;
    QString rightIconImageFile;
    QString rightIconCodePoint;
    QString rightFontIconColor;
    QString name;
    double leftIconMaxSize = 0.0;
    double rightIconMaxSize = 0.0;
};

/// The tabs of a TvTabView, with the role names its QML list models use.
class TvTabBarModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        LeftIconImageFileRole = Qt::UserRole,
        RightIconImageFileRole,
        NameRole,
        LeftIconMaxSizeRole,
        RightIconMaxSizeRole,
        LeftIconCodePointRole,
        RightIconCodePointRole,
        RightFontIconColorRole,
    };
    Q_ENUM(Role)

    explicit TvTabBarModel(QObject *parent = nullptr);

    void setTabs(const QList<TvTabBarItem> &tabs);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateRightIcon(int index, const QString &iconFilename, double iconMaxSize);
    void updateRightFontIcon(int index, const QString &iconCodePoint, const QString &iconColor,
                             double iconMaxSize);

private:
    QList<TvTabBarItem> m_tabs;
};
