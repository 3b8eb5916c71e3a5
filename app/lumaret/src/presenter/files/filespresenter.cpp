#include "filespresenter.h"

#include "assetcheck.h"
#include "assetname.h"
#include "assetuse.h"
#include "backgroundpriority.h"
#include "devicefilesize.h"
#include "displaytouser.h"
#include "filecollection.h"
#include "wholefilereader.h"
#include "wholefilewriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

namespace {

// The display's own names of the files and folders it keeps.
const QString deviceConfigFileName = QStringLiteral("config.json");
const QString deviceLibraryFolder = QStringLiteral("./library");
const QString deviceAssetsFolderName = QStringLiteral("assets");
const QString deviceConfigFolder = QStringLiteral("./config");
// Its software versions and update folder: nothing here touches them.
const QString deviceSoftwareVersionsName = QStringLiteral("sw-versions");
const QString deviceUpdateFolder = QStringLiteral("./swu");

QString folderUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// The file's bytes, or nothing when it cannot be read whole.
std::optional<QByteArray> readWholeFile(const QString &path)
{
    return WholeFileReader::read(path);
}

template<typename T, typename Signal>
void assign(FilesPresenter *presenter, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(presenter->*changed)(member);
}

}

FilesPresenter::FilesPresenter(FileCollection *library, FileCollection *device, QObject *parent)
    : QObject(parent), m_library(library), m_device(device)
{
    m_deviceLapTimingPath = m_device->laptimingFolder();
    m_fontCachePath = folderUrl(m_fontCache.path());
    m_fontCaching.setMaxThreadCount(1);
    m_fontCaching.setObjectName(QStringLiteral("Font cache"));

    m_deviceImages = m_device->images();
    m_deviceMedia = m_device->media();
    m_deviceFonts = m_device->fonts();
    m_deviceLapTimings = m_device->laptiming();
    m_libraryImages = m_library->images();
    m_libraryMedia = m_library->media();
    m_libraryFonts = m_library->fonts();
    m_libraryLapTimings = m_library->laptiming();

    // Children of the presenter: the pages that receive them from a call never own them.
    for (size_t c = 0; c < m_displayLists.size(); ++c) {
        m_displayLists[c] = new AssetFileList(this);
        m_libraryLists[c] = new AssetFileList(this);
    }
    setLibraryLists();

    m_deviceAssetsPath = folderUrl(m_device->baseFolder());
    m_libraryAssetsPath = folderUrl(m_library->baseFolder());
    m_libraryAssetsAvailable = true;

    // The pages load fonts only from the cache: the fonts already there must be in it too.
    cacheFonts(m_device, m_deviceFonts, "Failed to add device font to cache dir: ");
    cacheFonts(m_library, m_libraryFonts, "Failed to add library font to cache dir: ");

    connect(m_device, &FileCollection::imagesChanged, this, &FilesPresenter::setDeviceImages);
    connect(m_device, &FileCollection::mediaChanged, this, &FilesPresenter::setDeviceMedia);
    connect(m_device, &FileCollection::laptimingChanged, this,
            &FilesPresenter::setDeviceLapTimings);
    connect(m_device, &FileCollection::fontsChanged, this,
            &FilesPresenter::handleDeviceFontsChanged);
    connect(m_device, &FileCollection::filesChanged, this, &FilesPresenter::deviceFilesChanged);
    connect(m_library, &FileCollection::filesChanged, this, &FilesPresenter::libraryFilesChanged);
    connect(&m_intake, &FileIntake::stageChanged, this, &FilesPresenter::intakeStageChanged);
    connect(&m_intake, &FileIntake::progressChanged, this, &FilesPresenter::intakeProgressChanged);
    connect(m_library, &FileCollection::imagesChanged, this, &FilesPresenter::setLibraryImages);
    connect(m_library, &FileCollection::mediaChanged, this, &FilesPresenter::setLibraryMedia);
    connect(m_library, &FileCollection::laptimingChanged, this,
            &FilesPresenter::setLibraryLapTimings);
    connect(m_library, &FileCollection::fontsChanged, this,
            &FilesPresenter::handleLibraryFontsChanged);
    setDisplayFiles();
}

FilesPresenter::~FilesPresenter() = default;

void FilesPresenter::setDeviceImages(const QStringList &images)
{
    assign(this, m_deviceImages, images, &FilesPresenter::deviceImagesChanged);
    setDisplayFiles();
}

void FilesPresenter::setDeviceMedia(const QStringList &media)
{
    assign(this, m_deviceMedia, media, &FilesPresenter::deviceMediaChanged);
    setDisplayFiles();
}

void FilesPresenter::setDeviceLapTimings(const QStringList &laptiming)
{
    assign(this, m_deviceLapTimings, laptiming, &FilesPresenter::deviceLapTimingsChanged);
    setDisplayFiles();
}

void FilesPresenter::setLibraryImages(const QStringList &images)
{
    assign(this, m_libraryImages, images, &FilesPresenter::libraryImagesChanged);
    setLibraryLists();
}

void FilesPresenter::setLibraryMedia(const QStringList &media)
{
    assign(this, m_libraryMedia, media, &FilesPresenter::libraryMediaChanged);
    setLibraryLists();
}

void FilesPresenter::setLibraryLapTimings(const QStringList &laptiming)
{
    assign(this, m_libraryLapTimings, laptiming, &FilesPresenter::libraryLapTimingsChanged);
    setLibraryLists();
}

void FilesPresenter::setLibraryLists()
{
    m_libraryLists[0]->setFiles(m_libraryImages);
    m_libraryLists[1]->setFiles(m_libraryMedia);
    m_libraryLists[2]->setFiles(m_libraryFonts);
    m_libraryLists[3]->setFiles(m_libraryLapTimings);
}

AssetFileList *FilesPresenter::displayList(const QString &category) const
{
    const qsizetype c = AssetName::categories().indexOf(category);
    return c < 0 ? nullptr : m_displayLists[size_t(c)];
}

AssetFileList *FilesPresenter::libraryList(const QString &category) const
{
    const qsizetype c = AssetName::categories().indexOf(category);
    return c < 0 ? nullptr : m_libraryLists[size_t(c)];
}

void FilesPresenter::clearLibraryFiles()
{
    m_library->clear();
}

void FilesPresenter::clearDeviceFiles()
{
    // Every file the display's lists show was removed here.
    const QStringList cached = m_device->allFiles();
    {
        QMutexLocker locker(&m_displayMutex);
        m_removedHere.unite(m_displayHeld);
        m_removedHere.unite(QSet<QString>(cached.cbegin(), cached.cend()));
        m_notFetched.clear();
    }
    m_device->clear();
    refreshDisplayFiles();
}

QString FilesPresenter::write(FileCollection *collection, const QString &name,
                              QByteArrayView data, std::optional<quint64> generation)
{
    QString failure;
    if (!generation)
        return collection->writeFile(name, data, &failure) ? QString() : failure;
    switch (collection->writeFileOf(*generation, name, data, &failure)) {
    case FileCollection::Write::Written:
        return QString();
    case FileCollection::Write::Failed:
        return failure;
    case FileCollection::Write::Superseded:
        break;
    }
    // What the file was asked into is gone: an archive opened meanwhile replaced the display's
    // files, or the collection was emptied.
    return collection == m_device
            ? tr("the display's files were replaced while it was being checked")
            : tr("the library was emptied while it was being checked");
}

QString FilesPresenter::addLocalFile(FileCollection *collection, const QUrl &filePath,
                                     const QString &folderName, QString *storedName,
                                     std::optional<quint64> generation)
{
    const QString localPath = filePath.toLocalFile();
    const QString name = folderName + u'/' + QFileInfo(localPath).fileName();
    const bool toDevice = collection == m_device;
    // Only a regular file is taken: a pipe, a socket or a device may never end, and even its
    // open may wait for good. What was opened is judged too, had it been replaced meanwhile.
    if (QString refusal = FileCollection::notAFile(localPath); !refusal.isEmpty())
        return refusal;
    // A read that broke off must not replace a good copy with a short one.
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return tr("it could not be read: %1").arg(file.errorString());
    if (QString refusal = FileCollection::notAFile(int(file.handle())); !refusal.isEmpty())
        return refusal;
    // The size alone, as the file system gives it: a file no call to the display carries is
    // refused before it is read.
    if (toDevice) {
        if (QString refusal = sizeRefusal(name, file.size()); !refusal.isEmpty())
            return refusal;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tr("it could not be read: %1").arg(file.errorString());
    // It may have grown since.
    if (toDevice) {
        if (QString refusal = sizeRefusal(name, data.size()); !refusal.isEmpty())
            return refusal;
    }
    if (QString refusal = AssetCheck::refusal(name, data); !refusal.isEmpty())
        return refusal;
    if (QString failure = write(collection, name, data, generation); !failure.isEmpty())
        return failure;
    if (storedName)
        *storedName = name;
    return QString();
}

QString FilesPresenter::copyFile(const FileCollection *from, FileCollection *to,
                                 const QString &name, std::optional<quint64> generation)
{
    // A library file no call to the display carries is refused before it is read.
    if (to == m_device) {
        if (const std::optional<qint64> size = from->fileSize(name)) {
            if (QString refusal = sizeRefusal(name, *size); !refusal.isEmpty())
                return refusal;
        }
    }
    QString notAFile;
    const std::optional<QByteArray> data = from->loadFile(name, &notAFile);
    if (!data)
        return notAFile.isEmpty() ? tr("it could not be read") : notAFile;
    if (to == m_device) {
        if (QString refusal = sizeRefusal(name, data->size()); !refusal.isEmpty())
            return refusal;
    }
    // The library is a folder of the user's: what lies there was not always checked.
    if (QString refusal = AssetCheck::refusal(name, *data); !refusal.isEmpty())
        return refusal;
    return write(to, name, *data, generation);
}

FileIntake::Item FilesPresenter::localFileIntake(const QUrl &filePath, const QString &folderName,
                                                 bool toLibrary)
{
    FileCollection *collection = toLibrary ? m_library : m_device;
    const quint64 generation = collection->generation();
    const QString path = filePath.toLocalFile();
    return { QFileInfo(path).fileName(), [this, collection, filePath, folderName, toLibrary,
                                          generation] {
                QString name;
                const QString refusal =
                        addLocalFile(collection, filePath, folderName, &name, generation);
                if (refusal.isEmpty() && !toLibrary)
                    deviceFileTaken(name);
                return refusal;
            } };
}

void FilesPresenter::addFiles(const QList<QUrl> &filePaths, const QString &folderName,
                              bool toLibrary)
{
    QList<FileIntake::Item> items;
    for (const QUrl &filePath : filePaths) {
        if (const QString refusal = notAFile(filePath); !refusal.isEmpty())
            FileIntake::refuse(FileIntake::Way::Add, filePath.fileName(), refusal);
        else
            items.append(localFileIntake(filePath, folderName, toLibrary));
    }
    m_intake.take(FileIntake::Way::Add, items);
}

void FilesPresenter::importTrackFile(const QUrl &filePath)
{
    if (const QString refusal = notAFile(filePath); !refusal.isEmpty()) {
        FileIntake::refuse(FileIntake::Way::ImportTrack, filePath.fileName(), refusal);
        return;
    }
    m_intake.take(FileIntake::Way::ImportTrack,
                  { localFileIntake(filePath, QStringLiteral("laptiming"), false) });
}

QString FilesPresenter::notAFile(const QUrl &filePath)
{
    // Told at once, not after the files asked for before: only a look at the file's kind, which
    // never waits on its bytes. The intake judges what it opens again.
    return FileCollection::notAFile(filePath.toLocalFile());
}

void FilesPresenter::copyToLibrary(const QString &filePathWithinDev)
{
    const quint64 generation = m_library->generation();
    m_intake.take(FileIntake::Way::CopyToLibrary,
                  { { filePathWithinDev.mid(filePathWithinDev.lastIndexOf(u'/') + 1),
                      [this, filePathWithinDev, generation] {
                          return copyFile(m_device, m_library, filePathWithinDev, generation);
                      } } });
}

void FilesPresenter::copyToDevice(const QString &filePathWithinLib)
{
    const quint64 generation = m_device->generation();
    m_intake.take(FileIntake::Way::CopyToDisplay,
                  { { filePathWithinLib.mid(filePathWithinLib.lastIndexOf(u'/') + 1),
                      [this, filePathWithinLib, generation] {
                          const QString refusal =
                                  copyFile(m_library, m_device, filePathWithinLib, generation);
                          if (refusal.isEmpty())
                              deviceFileTaken(filePathWithinLib);
                          return refusal;
                      } } });
}

bool FilesPresenter::admitted(const QString &name, QByteArrayView data)
{
    const QString refusal = AssetCheck::refusal(name, data);
    if (refusal.isEmpty())
        return true;
    qCWarning(displayToUser).noquote() << tr("The file %1 was refused: %2.").arg(name, refusal);
    return false;
}

FilesPresenter::Intake FilesPresenter::store(FileCollection *collection, const QString &name,
                                             QByteArrayView data, QString *failure)
{
    if (!admitted(name, data))
        return Intake::Refused;
    return collection->writeFile(name, data, failure) ? Intake::Stored : Intake::Failed;
}

QString FilesPresenter::addFileToLibrary(const QUrl &filePath, const QString &libFolderName)
{
    return addLocalFile(m_library, filePath, libFolderName);
}

QString FilesPresenter::addFileToDevice(const QUrl &filePath, const QString &devFolderName)
{
    QString name;
    const QString refusal = addLocalFile(m_device, filePath, devFolderName, &name);
    if (refusal.isEmpty())
        deviceFileTaken(name);
    return refusal;
}

bool FilesPresenter::removeFileFromLibrary(const QString &filePathWithinLib)
{
    return m_library->removeFile(filePathWithinLib);
}

bool FilesPresenter::removeFileFromDevice(const QString &filePathWithinDev)
{
    if (m_device->allFiles().contains(filePathWithinDev)) {
        // Marked first: the lists change as the file goes, and it must not show as one the
        // display holds without a copy here.
        {
            QMutexLocker locker(&m_displayMutex);
            m_removedHere.insert(filePathWithinDev);
            m_notFetched.remove(filePathWithinDev);
        }
        if (m_device->removeFile(filePathWithinDev))
            return true;
        deviceFileTaken(filePathWithinDev);
        return false;
    }
    {
        // A file the display holds without a copy here goes from the display at the next write.
        QMutexLocker locker(&m_displayMutex);
        if (!m_displayHeld.contains(filePathWithinDev) ||
            m_removedHere.contains(filePathWithinDev)) {
            locker.unlock();
            return m_device->removeFile(filePathWithinDev);
        }
        m_removedHere.insert(filePathWithinDev);
        m_notFetched.remove(filePathWithinDev);
    }
    setDisplayFiles();
    emit deviceFilesChanged();
    return true;
}

bool FilesPresenter::dropDeviceFile(const QString &filePathWithinDev)
{
    return m_device->removeFile(filePathWithinDev);
}

QString FilesPresenter::addFileToDeviceFromLibrary(const QString &filePathWithinLib)
{
    const QString refusal = copyFile(m_library, m_device, filePathWithinLib);
    if (refusal.isEmpty())
        deviceFileTaken(filePathWithinLib);
    return refusal;
}

QString FilesPresenter::addFileToLibraryFromDevice(const QString &filePathWithinDev)
{
    return copyFile(m_device, m_library, filePathWithinDev);
}

QByteArray FilesPresenter::readLibraryFile(const QString &filePathWithinLib) const
{
    return m_library->loadFile(filePathWithinLib).value_or(QByteArray());
}

QByteArray FilesPresenter::readDeviceFile(const QString &filePathWithinDev) const
{
    return m_device->loadFile(filePathWithinDev).value_or(QByteArray());
}

std::optional<QByteArray> FilesPresenter::loadDeviceFile(const QString &filePathWithinDev) const
{
    return m_device->loadFile(filePathWithinDev);
}

std::optional<QByteArray> FilesPresenter::loadLibraryFile(const QString &filePathWithinLib) const
{
    return m_library->loadFile(filePathWithinLib);
}

QStringList FilesPresenter::listedFiles(bool library, const QString &category) const
{
    if (category == u"images")
        return library ? m_libraryImages : m_deviceImages;
    if (category == u"media")
        return library ? m_libraryMedia : m_deviceMedia;
    if (category == u"fonts")
        return library ? m_libraryFonts : m_deviceFonts;
    if (category == u"laptiming")
        return library ? m_libraryLapTimings : m_deviceLapTimings;
    return {};
}

QHash<QString, quint64> FilesPresenter::changeNumbers(bool library) const
{
    return (library ? m_library : m_device)->changeNumbers();
}

bool FilesPresenter::loadDeviceFileInto(const QString &filePathWithinDev, std::string &data) const
{
    return m_device->loadFileInto(filePathWithinDev, data);
}

void FilesPresenter::cacheFonts(const FileCollection *collection, const QStringList &fonts,
                                const char *failureMessage)
{
    if (!m_fontCache.isValid())
        return;
    const QString cacheFolder = m_fontCache.path();
    const QStringList cached =
            QDir(cacheFolder).entryList({ QStringLiteral("*.ttf") }, QDir::Files);
    for (const QString &name : fonts) {
        if (cached.contains(name, Qt::CaseSensitive))
            continue;
        // The list may come from the pages: only a plain name stays inside both folders, and
        // only a regular file is copied (a pipe may never end).
        const QString source = collection->fontsFolder() + u'/' + name;
        if (!AssetName::isBareFileName(name)
            || WholeFileReader::kindOf(source) != WholeFileReader::Kind::File
            || !QFile::copy(source, cacheFolder + u'/' + name))
            qInfo() << failureMessage << name;
    }
}

void FilesPresenter::cacheFontsLater(const FileCollection *collection, const QStringList &fonts,
                                     const char *failureMessage)
{
    // A copy reads the whole file: never on the window's thread, which a slow disk would hold.
    m_fontCaching.start([this, collection, fonts, failureMessage] {
        lowerCurrentThreadPriority();
        cacheFonts(collection, fonts, failureMessage);
        QMetaObject::invokeMethod(this, [this] { emit fontsCached(); }, Qt::QueuedConnection);
    });
}

void FilesPresenter::waitForFontCache()
{
    m_fontCaching.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

void FilesPresenter::handleDeviceFontsChanged(const QStringList &fonts)
{
    cacheFontsLater(m_device, fonts, "Failed to add device font to cache dir: ");
    assign(this, m_deviceFonts, fonts, &FilesPresenter::deviceFontsChanged);
    setDisplayFiles();
}

void FilesPresenter::handleLibraryFontsChanged(const QStringList &fonts)
{
    cacheFontsLater(m_library, fonts, "Failed to add library font to cache dir: ");
    assign(this, m_libraryFonts, fonts, &FilesPresenter::libraryFontsChanged);
    setLibraryLists();
}

QStringList FilesPresenter::deviceFiles() const
{
    return m_device->allFiles();
}

QStringList FilesPresenter::libraryFiles() const
{
    return m_library->allFiles();
}

QHash<QString, QString> FilesPresenter::deviceHashes() const
{
    return m_device->fileHashes();
}

QHash<QString, QString> FilesPresenter::libraryHashes() const
{
    return m_library->fileHashes();
}

QSize FilesPresenter::readImageSize(const QString &fileName) const
{
    if (!AssetName::isBareFileName(fileName))
        return QSize();
    // Only a regular file: the window would wait for a pipe's bytes for good.
    QFile file(m_device->imagesFolder() + u'/' + fileName);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)
        || WholeFileReader::kindOf(int(file.handle())) != WholeFileReader::Kind::File)
        return QSize();
    return AssetUse::imageSize(file);
}

FilesPresenter::Intake FilesPresenter::addFileDataToDevice(const QString &filePathWithinDev,
                                                           const QByteArray &data,
                                                           QString *failure)
{
    if (!admittedToDevice(filePathWithinDev, data))
        return Intake::Refused;
    if (!m_device->writeFile(filePathWithinDev, data, failure))
        return Intake::Failed;
    deviceFileTaken(filePathWithinDev);
    return Intake::Stored;
}

FilesPresenter::Intake FilesPresenter::addFileDataToDevice(WholeFileBatch &batch,
                                                           const QString &filePathWithinDev,
                                                           QByteArrayView data, QString *failure)
{
    if (!admittedToDevice(filePathWithinDev, data))
        return Intake::Refused;
    return m_device->addToBatch(batch, filePathWithinDev, data, failure) ? Intake::Stored
                                                                         : Intake::Failed;
}

FilesPresenter::Intake FilesPresenter::addFileToDeviceFromLibrary(WholeFileBatch &batch,
                                                                  const QString &filePathWithinLib,
                                                                  QString *failure)
{
    // A library file no call to the display carries is refused before it is read.
    if (const std::optional<qint64> size = m_library->fileSize(filePathWithinLib);
        size && !DeviceFileSize::fitsOneCall(filePathWithinLib, *size)) {
        qCWarning(displayToUser).noquote()
                << tr("The file %1 was refused: %2.")
                           .arg(filePathWithinLib, sizeRefusal(filePathWithinLib, *size));
        return Intake::Refused;
    }
    const std::optional<QByteArray> data = m_library->loadFile(filePathWithinLib);
    if (!data)
        return Intake::Failed;
    return addFileDataToDevice(batch, filePathWithinLib, *data, failure);
}

qsizetype FilesPresenter::commitDeviceFiles(WholeFileBatch &batch, QString *failure)
{
    return m_device->commitBatch(batch, failure);
}

bool FilesPresenter::replaceDeviceFiles(const QList<std::pair<QString, QByteArrayView>> &files,
                                        const std::function<void(qsizetype written)> &written,
                                        QString *failure)
{
    QList<std::pair<QString, QByteArrayView>> admittedFiles;
    QSet<QString> taken;
    QSet<QString> refused;
    for (const auto &file : files) {
        if (admittedToDevice(file.first, file.second)) {
            admittedFiles.append(file);
            taken.insert(file.first);
        } else {
            refused.insert(file.first);
        }
    }
    const QStringList before = m_device->allFiles();
    if (!m_device->replaceAllFiles(admittedFiles, written, failure))
        return false;
    // The cache now holds what the user chose as a whole: the files it held that the new set
    // lacks were removed here, and a write takes them from the display. A refused file was chosen
    // too, but never taken: the display keeps its own copy of it. A display file the cache never
    // held stays on the display.
    {
        QMutexLocker locker(&m_displayMutex);
        for (const QString &name : before) {
            if (!taken.contains(name) && !refused.contains(name))
                m_removedHere.insert(name);
        }
        m_removedHere.subtract(taken);
        m_removedHere.subtract(refused);
        m_notFetched = refused;
    }
    refreshDisplayFiles();
    return true;
}

void FilesPresenter::setDeviceFilesNotFetched(const QSet<QString> &names)
{
    QMutexLocker locker(&m_displayMutex);
    m_notFetched = names;
}

QSet<QString> FilesPresenter::deviceFilesNotFetched() const
{
    QMutexLocker locker(&m_displayMutex);
    return m_notFetched;
}

void FilesPresenter::addDeviceFileNotFetched(const QString &name)
{
    // The file opened here names it: the display's own copy is the one to keep.
    QMutexLocker locker(&m_displayMutex);
    m_notFetched.insert(name);
    m_removedHere.remove(name);
}

void FilesPresenter::displayFilesListed(const QHash<QString, QString> &listed,
                                        const QSet<QString> &notFetched, bool whole)
{
    const QStringList cached = m_device->allFiles();
    {
        QMutexLocker locker(&m_displayMutex);
        m_displayHeld = QSet<QString>(listed.keyBegin(), listed.keyEnd());
        // A removal stays the user's while the display holds the file and the cache lacks it:
        // one made before a read that stopped, or while a read ran. A file the read brought
        // back, or that the display no longer holds, is no removal to make.
        m_removedHere.removeIf([&](const QString &name) {
            return !listed.contains(name) || cached.contains(name);
        });
        m_notFetched = notFetched - m_removedHere;
        // A copy counts as read once the cache holds it. A read that stopped brought none: the
        // cache's copies are still those of the copies seen before, and only a file without one
        // here is known as listed (it shows in the lists, and may be removed from them). What
        // the user removed here was removed against the copy seen before.
        QHash<QString, QString> seen = whole ? QHash<QString, QString>() : m_displaySeen.hashes;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            const QString &name = it.key();
            const bool copyRead = whole || !cached.contains(name);
            if (!m_removedHere.contains(name) && copyRead)
                seen.insert(name, it.value());
            else if (whole && m_displaySeen.hashes.contains(name))
                seen.insert(name, m_displaySeen.hashes.value(name));
        }
        m_displaySeen.hashes = seen;
        m_displaySeen.whole = m_displaySeen.whole || whole;
    }
    refreshDisplayFiles();
}

QSet<QString> FilesPresenter::deviceFilesRemovedHere() const
{
    QMutexLocker locker(&m_displayMutex);
    return m_removedHere;
}

void FilesPresenter::displayFilesWritten(const QSet<QString> &held, const QSet<QString> &removed,
                                         const QHash<QString, QString> &onDisplay,
                                         const QSet<QString> &notReplaced)
{
    {
        QMutexLocker locker(&m_displayMutex);
        m_displayHeld = held;
        // What the user removed since the write began is for the next one.
        m_removedHere.subtract(removed);
        m_notFetched.subtract(removed);
        // The copy here of a file the write did not replace was not made against the display's:
        // the next write leaves that one too, until a read brings it.
        QHash<QString, QString> seen = onDisplay;
        for (const QString &name : notReplaced) {
            if (m_displaySeen.hashes.contains(name))
                seen.insert(name, m_displaySeen.hashes.value(name));
            else
                seen.remove(name);
        }
        m_displaySeen.hashes = seen;
        m_displaySeen.whole = true;
    }
    refreshDisplayFiles();
}

FilesPresenter::DisplayRecord FilesPresenter::displayRecord() const
{
    QMutexLocker locker(&m_displayMutex);
    return m_displaySeen;
}

void FilesPresenter::displayFileSent(const QString &name, const QString &sha1)
{
    QMutexLocker locker(&m_displayMutex);
    m_displaySeen.hashes.insert(name, sha1);
}

void FilesPresenter::deviceFileTaken(const QString &name)
{
    // Removed from the cache later, it is a file the user removed.
    QMutexLocker locker(&m_displayMutex);
    m_notFetched.remove(name);
    m_removedHere.remove(name);
}

QString FilesPresenter::sizeRefusal(const QString &name, qint64 bytes)
{
    if (DeviceFileSize::fitsOneCall(name, bytes))
        return QString();
    const QLocale locale;
    //: Follows "The file <name> was refused:" or "<name> could not be added:". %1 is the file's
    //: size, %2 the most one transfer to or from the display carries ("20 MiB").
    return tr("it is %1; the display takes files of less than %2")
            .arg(locale.formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat),
                 locale.formattedDataSize(DeviceFileSize::callBytes, 0,
                                          QLocale::DataSizeIecFormat));
}

bool FilesPresenter::admittedToDevice(const QString &name, QByteArrayView data)
{
    if (const QString refusal = sizeRefusal(name, data.size()); !refusal.isEmpty()) {
        qCWarning(displayToUser).noquote() << tr("The file %1 was refused: %2.").arg(name, refusal);
        return false;
    }
    return admitted(name, data);
}

void FilesPresenter::refreshDisplayFiles()
{
    if (QThread::currentThread() == thread())
        setDisplayFiles();
    else
        QMetaObject::invokeMethod(this, &FilesPresenter::setDisplayFiles, Qt::QueuedConnection);
}

void FilesPresenter::setDisplayFiles()
{
    QSet<QString> notHere;
    {
        QMutexLocker locker(&m_displayMutex);
        notHere = m_displayHeld - m_removedHere;
    }
    const QStringList categories = AssetName::categories();
    const std::array<const QStringList *, 4> cached { &m_deviceImages, &m_deviceMedia,
                                                      &m_deviceFonts, &m_deviceLapTimings };
    std::array<QStringList, 4> lists;
    for (const QString &name : std::as_const(notHere)) {
        const qsizetype category = categories.indexOf(name.section(u'/', 0, 0));
        const QString bare = name.section(u'/', 1);
        if (category >= 0 && !cached[size_t(category)]->contains(bare))
            lists[size_t(category)].append(bare);
    }
    std::array<QStringList, 4> shown;
    for (size_t c = 0; c < lists.size(); ++c) {
        lists[c].sort();
        shown[c] = *cached[c] + lists[c];
    }
    // A list made anew would lose the row the user chose in it.
    if (shown == m_displayShown && lists == m_notHere)
        return;
    m_notHere = lists;
    m_displayShown = shown;
    for (size_t c = 0; c < lists.size(); ++c)
        m_displayLists[c]->setFiles(*cached[c], lists[c]);
    emit displayFilesChanged();
}

FilesPresenter::Intake FilesPresenter::addFileDataToLibrary(const QString &filePathWithinLib,
                                                            const QByteArray &data)
{
    return store(m_library, filePathWithinLib, data);
}

void FilesPresenter::markDeviceAssetsAvailable()
{
    // The transfers call this from their own thread; the pages must hear of it on theirs.
    if (QThread::currentThread() == thread())
        setDeviceAssetsAvailable();
    else
        QMetaObject::invokeMethod(this, &FilesPresenter::setDeviceAssetsAvailable,
                                  Qt::QueuedConnection);
}

void FilesPresenter::setDeviceAssetsAvailable()
{
    assign(this, m_deviceAssetsAvailable, true, &FilesPresenter::deviceAssetsAvailableChanged);
}

QByteArray FilesPresenter::readFile(const QString &path) const
{
    return loadFile(path).value_or(QByteArray());
}

std::optional<QByteArray> FilesPresenter::loadFile(const QString &path) const
{
    QString error;
    std::optional<QByteArray> data = WholeFileReader::read(path, &error);
    if (!data)
        qInfo() << "Unable to open file " << error << path;
    return data;
}

bool FilesPresenter::deleteFile(const QString &path) const
{
    QFile file(path);
    if (!file.remove()) {
        qInfo() << "Unable to delete file: " << file.errorString() << path;
        return false;
    }
    return true;
}

QString FilesPresenter::assetsFolderPrefix() const
{
    return QStringLiteral("./") + deviceAssetsFolderName + u'/';
}

QString FilesPresenter::libraryFolderPrefix() const
{
    return deviceLibraryFolder + u'/';
}

bool FilesPresenter::deleteAssetsFile(const QString &fileName) const
{
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Unable to delete file: "
                << "Refused file name" << fileName;
        return false;
    }
    return deleteFile(assetsFolderPrefix() + fileName);
}

bool FilesPresenter::deleteLibraryFile(const QString &fileName) const
{
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Unable to delete file: "
                << "Refused file name" << fileName;
        return false;
    }
    return deleteFile(libraryFolderPrefix() + fileName);
}

bool FilesPresenter::copyDirectoryFiles(const QString &sourceFolder,
                                        const QString &targetFolder) const
{
    const QDir source(sourceFolder);
    if (!source.exists()) {
        qInfo() << "Source directory does not exist" << source.dirName();
        return false;
    }
    if (!QDir().mkpath(targetFolder)) {
        qInfo() << "Mk dir failed " << targetFolder;
        return false;
    }
    bool everyFile = true;
    for (const QString &name : folderFileNames(sourceFolder)) {
        // A name that could leave the target folder is not copied.
        const std::optional<QByteArray> data = AssetName::isBareFileName(name)
                ? readWholeFile(source.filePath(name))
                : std::nullopt;
        if (!data || !saveFile(QDir(targetFolder).filePath(name), *data)) {
            qInfo() << "Copy failed " << name;
            everyFile = false;
        }
    }
    return everyFile;
}

QStringList FilesPresenter::folderFileNames(const QString &folder) const
{
    // Links are not regular files: a link could lead anywhere.
    return QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
}

bool FilesPresenter::saveFile(const QString &path, const QByteArray &data) const
{
    // The old contents stay whole until the new ones are complete on disk.
    QString error;
    if (!WholeFileWriter::replace(path, data, &error)) {
        qInfo() << "Unable to save file: " << error << path;
        return false;
    }
    return true;
}

QString FilesPresenter::configFilePath() const
{
    return deviceConfigFolder + u'/' + deviceConfigFileName;
}

QString FilesPresenter::configAssetsPath() const
{
    return deviceConfigFolder + u'/' + deviceAssetsFolderName;
}

#include "moc_filespresenter.cpp"
