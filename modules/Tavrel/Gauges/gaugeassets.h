#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

/// Where the gauges of one drawing find their images and fonts: the image folders in the order
/// they are searched (the display's files, then the library) and the folder of loaded fonts.
/// Images are read once per file and kept while the file stays unchanged.
class GaugeAssets
{
public:
    /// Folders as local paths or file URLs.
    void setImageFolders(const QStringList &folders);
    void setFontFolder(const QString &folder);
    QStringList imageFolders() const { return m_imageFolders; }
    QString fontFolder() const { return m_fontFolder; }

    /// The image of that bare file name from the first folder that has it; null when none has
    /// it, the name is no bare file name or the file is no image.
    QImage image(const QString &fileName) const;

    /// The font of that bare file name at the pixel size: bold or italic where the file's name
    /// says so but the family's does not. The default font for an empty name or a font that
    /// does not load.
    QFont font(const QString &fileName, int pixelSize) const;

    /// The camera gauges' fixed test picture.
    static QImage testPicture();

    /// Forgets every image read, so the next look-up reads the files again.
    static void forgetImages();

private:
    static QString localFolder(const QString &folder);

    QStringList m_imageFolders;
    QString m_fontFolder;
};
