/*
 * Translates the file system watcher's notices into added, removed and modified signals, which the
 * list model turns into rows. The watcher's own file list doubles as the record of the files
 * already announced: a folder change announces only files outside it and starts watching them, and
 * a file change settles what became of a watched one. Exporting a file and reading its record work
 * straight from a path and leave the list alone.
 */
#include "trackfilespresenter.h"

#include "displaytouser.h"
#include "trackfile.h"
#include "trackfileslistmodel.h"
#include "wholefilereader.h"
#include "wholefilewriter.h"

#include "messages_dash.pb.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

TrackFilesPresenter::TrackFilesPresenter(const QString &folder, QObject *parent)
    : QObject(parent),
      m_watcher(new QFileSystemWatcher(this)),
      m_model(new TrackFilesListModel(folder, this)),
      m_folder(folder)
{
    // The model has to be connected before the first listing at the end of this constructor, or
    // the signals for the files already present would reach nobody.
    connect(this, &TrackFilesPresenter::fileHasBeenAdded, m_model,
            &TrackFilesListModel::handleFileHasBeenAdded);
    connect(this, &TrackFilesPresenter::fileHasBeenRemoved, m_model,
            &TrackFilesListModel::handleFileHasBeenRemoved);
    connect(this, &TrackFilesPresenter::fileHasBeenModified, m_model,
            &TrackFilesListModel::handleFileHasBeenModified);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &TrackFilesPresenter::directoryChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TrackFilesPresenter::fileChanged);
    // Watching starts before that listing, so a file arriving in between still brings a notice.
    m_watcher->addPath(folder);
    // The files already there are listed now, not at the folder's first change.
    directoryChanged(folder);
}

QAbstractListModel *TrackFilesPresenter::listModel() const
{
    return m_model;
}

void TrackFilesPresenter::setFilesWithoutCopy(const QStringList &fileNames)
{
    m_model->setFilesWithoutCopy(fileNames);
}

void TrackFilesPresenter::directoryChanged(const QString &dirPath)
{
    // Only new files are looked for here. A deleted file is also a folder change, but its row goes
    // through fileChanged().
    const QStringList watched = m_watcher->files();
    const QFileInfoList files = TrackFile::trackFileInfos(dirPath);
    for (const QFileInfo &file : files) {
        const QString path = file.filePath();
        if (watched.contains(path))
            continue;
        m_watcher->addPath(path);
        emit fileHasBeenAdded(file.fileName());
    }
}

void TrackFilesPresenter::fileChanged(const QString &filePath)
{
    // The watcher sends the same signal for a file changed, renamed or deleted; whether the path
    // still exists tells which signal to pass on.
    const QFileInfo file(filePath);
    if (file.exists()) {
        // A file replaced by a rename is a new file to the watcher, which has let go of it.
        if (!m_watcher->files().contains(filePath))
            m_watcher->addPath(filePath);
        emit fileHasBeenModified(file.fileName());
    } else
        emit fileHasBeenRemoved(file.fileName());
}

void TrackFilesPresenter::setBinaryConfigurationFromFile(const QString &filePath,
                                                         ConfigurationPresenter *)
{
    qInfo() << "TrackFilesPresenter::setBinaryConfigurationFromFile"
            << "A track file is not a display configuration; not mounted:" << filePath;
}

void TrackFilesPresenter::exportTrackFile(const QString &srcFilePath, const QUrl &destFileUrl)
{
    const QString target = destFileUrl.toLocalFile();
    qInfo() << "TrackFilesPresenter::exportTrackFile"
            << "Exporting track file: " << srcFilePath << " to: " << target;
    // The save dialog has asked before a file there is replaced; a failed write keeps it whole.
    QString reason;
    // An empty URL, or one that is not a local file, gives an empty target and ends here before
    // the source is read.
    if (target.isEmpty()) {
        reason = tr("no file was chosen");
    } else if (const std::optional<QByteArray> data = WholeFileReader::read(srcFilePath, &reason)) {
        WholeFileWriter::replace(target, *data, &reason);
    }
    // The reason doubles as the outcome: still empty, the export counts as done.
    if (reason.isEmpty())
        return;
    qInfo() << "TrackFilesPresenter::exportTrackFile"
            << "Unable to export file";
    // One arg() call fills all three places at once, so a "%2" inside a file name is not taken for
    // a place to fill.
    qCWarning(displayToUser).noquote()
            << tr("The track file %1 could not be exported to %2 (%3)")
                       .arg(QFileInfo(srcFilePath).fileName(), QDir::toNativeSeparators(target),
                            reason);
}

TrackRecord TrackFilesPresenter::trackRecord(const QString &filePath) const
{
    TrackRecord shown;
    if (filePath.isEmpty())
        return shown;
    const std::shared_ptr<api::TrackTimingRecord> record =
            TrackFile::readTrackFile(filePath, "TrackFilesPresenter::trackRecord");
    if (!record)
        return shown;
    shown.valid = true;
    // Protobuf hands out default values for a part the file lacks, so a valid record can still
    // show an empty location at 0, 0.
    const api::LocationData &location = record->locationdata();
    shown.location = QString::fromStdString(location.locationname());
    shown.latitude = location.locationlat();
    shown.longitude = location.locationlong();
    shown.bestLapTime = record->timingdata().bestlaptime();
    for (double time : record->timingdata().bestsectortimes())
        shown.sectorTimes.append(time);
    return shown;
}

#include "moc_trackfilespresenter.cpp"
