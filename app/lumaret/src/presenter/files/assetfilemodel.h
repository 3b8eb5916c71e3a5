#pragma once

#include <optional>

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class FilesPresenter;

/// The files of one category of the library or of the display's files, for a page's list, in the
/// rows of the presenter's AssetFileList: each file's name, whether this computer has a copy and,
/// for an image with a copy, the address of its picture ("picture"), for a font the address of
/// a line of sample text drawn in it ("sample"). The address changes with the file's bytes (an Add that replaced it, a read from the
/// display, an archive opened), so that the
/// picture drawn is always of the file as it is now, never one the window kept from before.
/// Rows come and go one by one as files do.
class AssetFileModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(FilesPresenter *files READ files WRITE setFiles NOTIFY filesChanged)
    /// The library's files, or the display's.
    Q_PROPERTY(bool library READ library WRITE setLibrary NOTIFY libraryChanged)
    /// "images", "media", "fonts" or "laptiming".
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    /// The names of the rows, in their order.
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, PictureRole, HasCopyRole, SampleRole };

    explicit AssetFileModel(QObject *parent = nullptr);

    FilesPresenter *files() const { return m_files; }
    void setFiles(FilesPresenter *files);
    bool library() const { return m_library; }
    void setLibrary(bool library);
    QString category() const { return m_category; }
    void setCategory(const QString &category);
    QStringList names() const { return m_names; }
    /// Whether this computer has a copy of the row's file; false for no row.
    Q_INVOKABLE bool hasCopyAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The scheme's host the window's picture reader is registered under.
    static QString pictureProvider() { return QStringLiteral("assetpictures"); }
    /// The address of a picture of the file `relativeName` of a collection at its change
    /// `change`: read anew for every change, since the window keeps each address's picture.
    static QUrl pictureUrl(bool library, const QString &relativeName, quint64 change);
    struct Picture
    {
        bool library = false;
        QString relativeName;
    };
    /// The file a picture reader's id (what follows the provider's name in the address) names.
    static std::optional<Picture> pictureOf(const QString &id);

signals:
    void filesChanged();
    void libraryChanged();
    void categoryChanged();
    void namesChanged();

private:
    /// Brings the rows in line with the collection: names gone removed, names new inserted,
    /// and the pictures of files changed since told.
    void refresh();
    void follow();

    QPointer<FilesPresenter> m_files;
    bool m_library = false;
    QString m_category;
    QStringList m_names;
    QList<bool> m_hasCopy;
    QList<quint64> m_changes;
    QList<QMetaObject::Connection> m_followed;
};
