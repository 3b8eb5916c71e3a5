#pragma once

#include "assetfilelist.h"
#include "devicefilestore.h"
#include "fileintake.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

class FileCollection;
class WholeFileBatch;

/// The pages' view of the library and device file collections, and the one entry point to those
/// files for the device presenter and the transfers (as their DeviceFileStore). Keeps a font
/// cache folder from which the pages load the collections' fonts.
class FilesPresenter : public QObject, public DeviceFileStore
{
    Q_OBJECT
    Q_PROPERTY(QStringList deviceImages READ deviceImages NOTIFY deviceImagesChanged)
    Q_PROPERTY(QStringList deviceMedia READ deviceMedia NOTIFY deviceMediaChanged)
    Q_PROPERTY(QStringList deviceFonts READ deviceFonts NOTIFY deviceFontsChanged)
    Q_PROPERTY(QStringList deviceLapTimings READ deviceLapTimings NOTIFY deviceLapTimingsChanged)
    Q_PROPERTY(QStringList libraryImages READ libraryImages NOTIFY libraryImagesChanged)
    Q_PROPERTY(QStringList libraryMedia READ libraryMedia NOTIFY libraryMediaChanged)
    Q_PROPERTY(QStringList libraryFonts READ libraryFonts NOTIFY libraryFontsChanged)
    Q_PROPERTY(QStringList libraryLapTimings READ libraryLapTimings NOTIFY libraryLapTimingsChanged)
    Q_PROPERTY(
            QString deviceLapTimingPath READ deviceLapTimingPath NOTIFY deviceLapTimingPathChanged)
    Q_PROPERTY(QString fontCachePath READ fontCachePath NOTIFY fontCachePathChanged)
    Q_PROPERTY(QString deviceAssetsPath READ deviceAssetsPath NOTIFY deviceAssetsPathChanged)
    Q_PROPERTY(QString deviceMediaPath READ deviceMediaPath NOTIFY deviceMediaPathChanged)
    Q_PROPERTY(bool deviceAssetsAvailable READ deviceAssetsAvailable NOTIFY
                       deviceAssetsAvailableChanged)
    Q_PROPERTY(QString libraryAssetsPath READ libraryAssetsPath NOTIFY libraryAssetsPathChanged)
    Q_PROPERTY(QString libraryMediaPath READ libraryMediaPath NOTIFY libraryMediaPathChanged)
    Q_PROPERTY(bool libraryAssetsAvailable READ libraryAssetsAvailable NOTIFY
                       libraryAssetsAvailableChanged)
    /// The file being checked on its way into a collection ("Checking logo.png (3 of 12)..."),
    /// empty when none is, and how far the files asked for have come, from 0 to 1.
    Q_PROPERTY(QString intakeStage READ intakeStage NOTIFY intakeStageChanged)
    Q_PROPERTY(float intakeProgress READ intakeProgress NOTIFY intakeProgressChanged)

public:
    /// Both collections are referenced, not owned; they must outlive the presenter.
    FilesPresenter(FileCollection *library, FileCollection *device, QObject *parent = nullptr);
    ~FilesPresenter() override;

    QStringList deviceImages() const { return m_deviceImages; }
    QStringList deviceMedia() const { return m_deviceMedia; }
    QStringList deviceFonts() const { return m_deviceFonts; }
    QStringList deviceLapTimings() const { return m_deviceLapTimings; }
    // Every file the display holds, as far as a read or a write has seen it, and what a write
    // will leave there: those with a copy here first (the device's files above), then those
    // without one, each part in name order.
    QStringList displayImages() const { return m_deviceImages + m_notHere[0]; }
    QStringList displayMedia() const { return m_deviceMedia + m_notHere[1]; }
    QStringList displayFonts() const { return m_deviceFonts + m_notHere[2]; }
    QStringList displayLapTimings() const { return m_deviceLapTimings + m_notHere[3]; }
    /// The display's files of each kind without a copy here: not brought by a read (it stopped,
    /// or the file came to the display later), or refused on their way in; bare names.
    QStringList imagesNotHere() const { return m_notHere[0]; }
    QStringList mediaNotHere() const { return m_notHere[1]; }
    QStringList fontsNotHere() const { return m_notHere[2]; }
    QStringList lapTimingsNotHere() const { return m_notHere[3]; }
    /// The lists the pages show of one category ("images", "media", "fonts" or "laptiming"):
    /// the display's files as above, each row marked with whether this computer has a copy, and
    /// the library's files; null for another category. Owned by the presenter.
    Q_INVOKABLE AssetFileList *displayList(const QString &category) const;
    Q_INVOKABLE AssetFileList *libraryList(const QString &category) const;
    QStringList libraryImages() const { return m_libraryImages; }
    QStringList libraryMedia() const { return m_libraryMedia; }
    QStringList libraryFonts() const { return m_libraryFonts; }
    QStringList libraryLapTimings() const { return m_libraryLapTimings; }
    QString deviceLapTimingPath() const { return m_deviceLapTimingPath; }
    QString fontCachePath() const { return m_fontCachePath; }
    QString deviceAssetsPath() const { return m_deviceAssetsPath; }
    QString deviceMediaPath() const { return m_deviceMediaPath; }
    bool deviceAssetsAvailable() const { return m_deviceAssetsAvailable; }
    QString libraryAssetsPath() const { return m_libraryAssetsPath; }
    QString libraryMediaPath() const { return m_libraryMediaPath; }
    bool libraryAssetsAvailable() const { return m_libraryAssetsAvailable; }
    QString intakeStage() const { return m_intake.stage(); }
    float intakeProgress() const { return m_intake.progress(); }
    /// Waits until every file asked for through the slots that take files off the window's
    /// thread is stored or refused, and the user told.
    void waitForIntake() { m_intake.waitForDone(); }
    /// Whether a file asked for is still being read, checked or stored.
    bool intakeBusy() const { return m_intake.busy(); }
    /// Waits until the fonts of the collections' last changes are in the font cache.
    void waitForFontCache();

    // For the device presenter and the transfers; safe from any thread. Every file is checked
    // as what its name says before it is written; a write that fails says in `failure` (when
    // given) which file could not be written and why.
    Intake addFileDataToDevice(const QString &filePathWithinDev, const QByteArray &data,
                               QString *failure = nullptr);
    Intake addFileDataToLibrary(const QString &filePathWithinLib, const QByteArray &data);
    /// Writes a device file apart into `batch`; it joins the cache when commitDeviceFiles puts
    /// the batch in place, once the disk holds all its files.
    Intake addFileDataToDevice(WholeFileBatch &batch, const QString &filePathWithinDev,
                               QByteArrayView data, QString *failure = nullptr) override;
    /// Copies a library file into `batch` as addFileDataToDevice does; Failed when the library
    /// file cannot be read or the copy not written.
    Intake addFileToDeviceFromLibrary(WholeFileBatch &batch, const QString &filePathWithinLib,
                                      QString *failure = nullptr) override;
    /// How many of the batch's files, in the order added, took their place in the cache.
    qsizetype commitDeviceFiles(WholeFileBatch &batch, QString *failure = nullptr) override;
    /// Replaces the whole device file cache by `files`, or leaves it as it was. A file that is
    /// not what its name says is left out, and the user told which and why.
    /// `written` is told, on the calling thread, after each new file is on disk.
    bool replaceDeviceFiles(const QList<std::pair<QString, QByteArrayView>> &files,
                            const std::function<void(qsizetype written)> &written = {},
                            QString *failure = nullptr);
    /// The device file's bytes, or nothing when it cannot be read (unlike readDeviceFile, an
    /// empty file and a failure differ).
    std::optional<QByteArray> loadDeviceFile(const QString &filePathWithinDev) const;
    /// The library file's bytes, or nothing when it cannot be read.
    std::optional<QByteArray> loadLibraryFile(const QString &filePathWithinLib) const;
    /// The files of a category ("images") of the library or the display's files, as the lists
    /// show them.
    QStringList listedFiles(bool library, const QString &category) const;
    /// The collection's FileCollection::changeNumbers.
    QHash<QString, quint64> changeNumbers(bool library) const;
    /// As loadDeviceFile, into `data`, whose storage is reused; false on failure.
    bool loadDeviceFileInto(const QString &filePathWithinDev, std::string &data) const override;
    /// Sets deviceAssetsAvailable on the presenter's own thread, whichever thread calls.
    void markDeviceAssetsAvailable() override;
    /// The display's files that the device cache lacks through no choice of the user, so a write
    /// must leave them on the display: those the last configuration read listed but did not
    /// bring in, because it stopped first or the display did not send them or sent them
    /// damaged, and those whose copy in an archive or a screen or layer export was refused.
    /// Replacing the whole cache keeps only the names whose copy among the new files was
    /// refused, clearing it forgets them all, and a file the cache takes under a name makes
    /// that name the user's again.
    void setDeviceFilesNotFetched(const QSet<QString> &names);
    QSet<QString> deviceFilesNotFetched() const override;
    /// Adds a name whose copy a screen or layer export brought but that was refused; the display
    /// keeps its own copy, also of a name removed here before.
    void addDeviceFileNotFetched(const QString &name);
    /// What the display holds, as a read or a write saw it, and what the user removed here (see
    /// DeviceFileStore). The display's files without a copy here show in the display's lists;
    /// removed from them, they leave the display at the next write.
    void displayFilesListed(const QHash<QString, QString> &listed, const QSet<QString> &notFetched,
                            bool whole) override;
    QSet<QString> deviceFilesRemovedHere() const override;
    void displayFilesWritten(const QSet<QString> &held, const QSet<QString> &removed,
                             const QHash<QString, QString> &onDisplay,
                             const QSet<QString> &notReplaced) override;
    DisplayRecord displayRecord() const override;
    void displayFileSent(const QString &name, const QString &sha1) override;
    bool dropDeviceFile(const QString &filePathWithinDev) override;
    /// Why a file of `bytes` cannot be one of the display's files under `name`, in words that
    /// follow its name ("it is 25.0 MiB, ..."), or nothing when it can.
    static QString sizeRefusal(const QString &name, qint64 bytes);

    // Each of these gives why the file was not added, in words to put after the file's name
    // ("it holds no readable track record"), or nothing once it was: a file that is not what its
    // name says, could not be read or written, or a name that is refused. They read and check
    // on the calling thread; the window calls the slots that take files off its thread.
    QString addFileToLibrary(const QUrl &filePath, const QString &libFolderName);
    QString addFileToDevice(const QUrl &filePath, const QString &devFolderName);
    QString addFileToDeviceFromLibrary(const QString &filePathWithinLib);
    QString addFileToLibraryFromDevice(const QString &filePathWithinDev);

    // Whole-file access by plain path, relative to the working folder where not absolute.
    QByteArray readFile(const QString &path) const;
    /// As readFile, but nothing when the file cannot be read, so that an empty file and a
    /// failure differ.
    std::optional<QByteArray> loadFile(const QString &path) const;
    bool deleteFile(const QString &path) const;
    QString assetsFolderPrefix() const;
    QString libraryFolderPrefix() const;
    /// Deletes a file of the working folder's assets or library folder; only a bare file name
    /// is accepted.
    bool deleteAssetsFile(const QString &fileName) const;
    bool deleteLibraryFile(const QString &fileName) const;
    /// The collections keep their lists up to date after each of their own changes, so there is
    /// nothing to do here.
    void rescanFiles() { }

    // Whole folders and files by plain path, for the device-side configuration folder.
    /// Copies every regular file of `sourceFolder` into `targetFolder`, made if missing; each
    /// copy replaces its target whole or not at all. True when every file was copied.
    bool copyDirectoryFiles(const QString &sourceFolder, const QString &targetFolder) const;
    /// The names of the regular files in the folder, sorted; empty when there is none.
    QStringList folderFileNames(const QString &folder) const;
    /// Replaces the file at `path` whole; true once the new contents are in place.
    bool saveFile(const QString &path, const QByteArray &data) const;
    /// "./config/config.json" and "./config/assets", relative to the working folder.
    QString configFilePath() const;
    QString configAssetsPath() const;

signals:
    void deviceImagesChanged(const QStringList &deviceImages);
    void deviceMediaChanged(const QStringList &deviceMedia);
    void deviceFontsChanged(const QStringList &deviceFonts);
    void deviceLapTimingsChanged(const QStringList &deviceLapTimings);
    void libraryImagesChanged(const QStringList &libraryImages);
    void libraryMediaChanged(const QStringList &libraryMedia);
    void libraryFontsChanged(const QStringList &libraryFonts);
    void libraryLapTimingsChanged(const QStringList &libraryLapTimings);
    void deviceLapTimingPathChanged(const QString &deviceLapTimingPath);
    void fontCachePathChanged(const QString &fontCachePath);
    void deviceAssetsPathChanged(const QString &deviceAssetsPath);
    void deviceMediaPathChanged(const QString &deviceMediaPath);
    void deviceAssetsAvailableChanged(bool deviceAssetsAvailable);
    void libraryAssetsPathChanged(const QString &libraryAssetsPath);
    void libraryMediaPathChanged(const QString &libraryMediaPath);
    void libraryAssetsAvailableChanged(bool libraryAssetsAvailable);
    void intakeStageChanged(const QString &intakeStage);
    void intakeProgressChanged(float intakeProgress);
    /// Fonts of the collections have come into the font cache, after the collections changed.
    void fontsCached();
    /// A file of the device file cache was written, replaced or removed, by whatever thread,
    /// or one the display holds without a copy here was removed; emitted on the presenter's
    /// thread.
    void deviceFilesChanged();
    void displayFilesChanged();
    /// A file of the library was written, replaced or removed, by whatever thread; emitted on
    /// the presenter's thread.
    void libraryFilesChanged();

public slots:
    void clearLibraryFiles();
    void clearDeviceFiles();
    // Files taken into a collection off the window's thread, after those asked for before:
    // each read, checked and stored into the collection as it is now (not into one that
    // replaced it meanwhile), and the user told of each one not taken, and why. `intakeStage`
    // and `intakeProgress` show how far they are.
    /// Files of this computer into the category folder ("images") of the library or the
    /// display's files.
    void addFiles(const QList<QUrl> &filePaths, const QString &folderName, bool toLibrary);
    /// A track file of this computer into the display's files.
    void importTrackFile(const QUrl &filePath);
    /// A file of one collection into the other under the same relative name.
    void copyToLibrary(const QString &filePathWithinDev);
    void copyToDevice(const QString &filePathWithinLib);
    // Each is false when it did not happen.
    bool removeFileFromLibrary(const QString &filePathWithinLib);
    /// Removes one of the display's files here, whether the cache holds a copy or not: it
    /// leaves the display at the next write.
    bool removeFileFromDevice(const QString &filePathWithinDev);
    QByteArray readLibraryFile(const QString &filePathWithinLib) const;
    QByteArray readDeviceFile(const QString &filePathWithinDev) const;
    void handleDeviceFontsChanged(const QStringList &fonts);
    void handleLibraryFontsChanged(const QStringList &fonts);
    QStringList deviceFiles() const;
    QStringList libraryFiles() const;
    QHash<QString, QString> deviceHashes() const override;
    QHash<QString, QString> libraryHashes() const override;
    QSize readImageSize(const QString &fileName) const;

private:
    void setDeviceImages(const QStringList &images);
    void setDeviceMedia(const QStringList &media);
    void setDeviceLapTimings(const QStringList &laptiming);
    void setLibraryImages(const QStringList &images);
    void setLibraryMedia(const QStringList &media);
    void setLibraryLapTimings(const QStringList &laptiming);
    void setLibraryLists();
    void setDeviceAssetsAvailable();
    void cacheFonts(const FileCollection *collection, const QStringList &fonts,
                    const char *failureMessage);
    /// As cacheFonts, off the window's thread; fontsCached tells when they are there.
    void cacheFontsLater(const FileCollection *collection, const QStringList &fonts,
                         const char *failureMessage);
    /// Checks and stores a file of this computer; why not, or nothing, and then its relative
    /// name in `storedName` (when given). With a generation, only into that collection.
    QString addLocalFile(FileCollection *collection, const QUrl &filePath,
                                const QString &folderName, QString *storedName = nullptr,
                                std::optional<quint64> generation = std::nullopt);
    /// Copies a file from one collection to the other under the same name; why not, or nothing.
    QString copyFile(const FileCollection *from, FileCollection *to, const QString &name,
                            std::optional<quint64> generation = std::nullopt);
    /// Stores into the collection of `generation` when given; why not, or nothing.
    QString write(FileCollection *collection, const QString &name, QByteArrayView data,
                         std::optional<quint64> generation);
    /// The work of taking a file of this computer off the window's thread.
    FileIntake::Item localFileIntake(const QUrl &filePath, const QString &folderName,
                                     bool toLibrary);
    /// Whether `data` may enter a collection as `name`; when not, the user is told why.
    static bool admitted(const QString &name, QByteArrayView data);
    static Intake store(FileCollection *collection, const QString &name, QByteArrayView data,
                        QString *failure = nullptr);
    /// The device cache took a file under `name`: what becomes of it is the user's choice again.
    void deviceFileTaken(const QString &name);
    /// Why the file chosen is not one files are taken from (a folder, a pipe, a socket, a
    /// device); empty for a regular file.
    static QString notAFile(const QUrl &filePath);
    /// As admitted, for the display's files: a file no call to the display carries is refused
    /// first.
    static bool admittedToDevice(const QString &name, QByteArrayView data);
    /// The display's lists again, from what the display holds and the device's files; on the
    /// presenter's thread, whichever thread calls.
    void refreshDisplayFiles();
    void setDisplayFiles();

    FileCollection *m_library;
    FileCollection *m_device;
    // Guarded by m_displayMutex: what the display holds and what the user removed here.
    mutable QMutex m_displayMutex;
    QSet<QString> m_notFetched;
    // The names the display held when a read or a write last saw it.
    QSet<QString> m_displayHeld;
    QSet<QString> m_removedHere;
    // Each display file's copy as this window last read or wrote it; kept for this run only, as
    // the removals are.
    DisplayRecord m_displaySeen;
    // Touched on the presenter's thread: the display's files without a copy here, by category
    // in AssetName's order.
    std::array<QStringList, 4> m_notHere;
    // The display's lists as last announced.
    std::array<QStringList, 4> m_displayShown;
    std::array<AssetFileList *, 4> m_displayLists {};
    std::array<AssetFileList *, 4> m_libraryLists {};
    QTemporaryDir m_fontCache;

    QStringList m_deviceImages;
    QStringList m_deviceMedia;
    QStringList m_deviceFonts;
    QStringList m_deviceLapTimings;
    QStringList m_libraryImages;
    QStringList m_libraryMedia;
    QStringList m_libraryFonts;
    QStringList m_libraryLapTimings;
    QString m_deviceLapTimingPath;
    QString m_fontCachePath;
    QString m_deviceAssetsPath;
    QString m_deviceMediaPath;
    bool m_deviceAssetsAvailable = false;
    QString m_libraryAssetsPath;
    QString m_libraryMediaPath;
    bool m_libraryAssetsAvailable = false;
    // Copies fonts into the cache as the collections change, one at a time, off the window's
    // thread; goes before the cache and the lists, waiting for the copy under way.
    QThreadPool m_fontCaching;
    // Last: it goes first, waiting for the file it checks, whose work uses the above.
    FileIntake m_intake;
};
