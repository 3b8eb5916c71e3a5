#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

class FilesPresenter;

/// Reads the pictures of the collections' image and font files (AssetFileModel::pictureUrl) off
/// the window's thread, at the size asked for: the file's bytes as the collection holds them
/// when the read begins, decoded only where its work stays within the bound the checks keep (a
/// file of the user's library folder was not always checked). A font's picture is a line of
/// sample text in its first face, so that the window registers no font for its list. A file gone or not decodable gives an
/// empty picture, not an error: the list it was asked for shows the file no longer, or shows
/// the name alone.
class AssetPictures : public QQuickAsyncImageProvider
{
public:
    /// The presenter must outlive the provider (the engine that owns it goes first).
    explicit AssetPictures(FilesPresenter *files);
    /// Waits for the pictures being read.
    ~AssetPictures() override;

    QQuickImageResponse *requestImageResponse(const QString &id,
                                              const QSize &requestedSize) override;

private:
    FilesPresenter *m_files;
    QThreadPool m_pool;
};
