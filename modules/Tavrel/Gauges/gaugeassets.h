#pragma once

#include <functional>

#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

/// Where the gauges of one drawing find their images and fonts: the image folders in the order
/// they are searched (the display's files, then the library) and the folder of loaded fonts.
/// Images and fonts are read and decoded off the window's thread, each once per file, and kept
/// while the file stays unchanged; a gauge draws a placeholder until its file has come, and
/// every scene draws again as each one comes (GaugeAssetReads::arrived).
class GaugeAssets
{
public:
    /// Folders as local paths or file URLs.
    void setImageFolders(const QStringList &folders);
    void setFontFolder(const QString &folder);
    QStringList imageFolders() const { return m_imageFolders; }
    QString fontFolder() const { return m_fontFolder; }

    /// The image of that bare file name from the first folder that has it; null when none has
    /// it, the name is no bare file name or the file is no image, and while it is being read.
    QImage image(const QString &fileName) const;
    /// Whether the image of that name is being read: null for now, but not for want of a file.
    bool isReading(const QString &fileName) const;

    /// The font of that bare file name at the pixel size: bold or italic where the file's name
    /// says so but the family's does not. The default font for an empty name, a font that
    /// does not load and while it is being read. Only the file's first face is registered with
    /// the window's fonts, so that a collection of thousands costs the window one.
    QFont font(const QString &fileName, int pixelSize) const;

    /// The camera gauges' fixed test picture.
    static QImage testPicture();

    /// Forgets every image read, so the next look-up reads the files again.
    static void forgetImages();

private:
    static QString localFolder(const QString &folder);
    /// The image of the file at `path`: null while it is being read (`reading` set) or when it
    /// is no image.
    static QImage imageAt(const QString &path, bool *reading);

    QStringList m_imageFolders;
    QString m_fontFolder;
};

/// The reads of the gauges' image and font files, on threads of their own; tells when one has
/// come, on the window's thread. One for the application, made on first use.
class GaugeAssetReads : public QObject
{
    Q_OBJECT

public:
    static GaugeAssetReads *instance();
    /// Waits for the reads under way: what they read is dropped.
    ~GaugeAssetReads() override;

    /// A landing, run on the window's thread.
    using Landing = std::function<void()>;
    /// Reads the regular file at `path` off the window's thread and hands its bytes (empty when
    /// it cannot be read) to `work`, still there; the landing it gives runs on the window's
    /// thread, and `arrived` is emitted after it.
    void read(const QString &path, std::function<Landing(const QByteArray &)> work);
    /// How many reads have not landed yet.
    int reading() const { return m_reading; }

signals:
    /// A file read has come: the gauges draw again.
    void arrived();

private:
    explicit GaugeAssetReads(QObject *parent);

    QThreadPool m_pool;
    int m_reading = 0;
};
