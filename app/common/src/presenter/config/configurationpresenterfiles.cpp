// The configuration presenter's exchange with the world outside the documents: the clipboard,
// whole documents as binary files, and DBC files read off the GUI thread.
#include "configurationpresenter.h"

#include "configclipboard.h"
#include "dbcverbs.h"
#include "displaytouser.h"
#include "protobufreflection.h"
#include "trackmaplines.h"
#include "wholefilewriter.h"

#include <google/protobuf/message.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

using google::protobuf::Message;
using namespace ProtobufReflection;

// With no document open the clipboard helper is handed a null pointer, so that case is left to it.
void ConfigurationPresenter::putConfigOnClipboardAsJson()
{
    ConfigClipboard::copyDocumentAsJson(m_root->hasMessage() ? m_root->message() : nullptr);
}

// An empty result has several meanings: no document is open, the path leads to no message,
// serialisation failed, or the message simply has nothing set, which protobuf writes as zero
// bytes. A caller can't tell these apart from the return value.
std::string ConfigurationPresenter::getPartialConfigSerializedString(const QString &path)
{
    if (!m_root->hasMessage())
        return {};
    const Message *message = findMessage(m_root->message(), path);
    if (!message) {
        qInfo() << "Invalid path" << path;
        return {};
    }
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return {};
    return bytes;
}

// Fills the message the caller supplies. A null message or a file that can't be opened leaves it
// untouched, but parsing clears it first, so after a failed parse it no longer holds its former
// content.
bool ConfigurationPresenter::loadBinaryConfiguration(const QString &filePath,
                                                     std::shared_ptr<Message> message)
{
    QFile file(filePath);
    if (!message || !file.open(QIODevice::ReadOnly))
        return false;
    // Protobuf reads straight from the descriptor, past QFile's own buffer, so nothing may be read
    // through `file` before this. QFile keeps ownership and closes it on return.
    return message->ParseFromFileDescriptor(file.handle());
}

bool ConfigurationPresenter::saveBinaryConfiguration(const QString &filePath,
                                                     const Message &message)
{
    std::string bytes;
    // Serialising comes before the writer is opened, so a message that can't be serialised never
    // touches the file.
    if (!message.SerializeToString(&bytes))
        return false;
    // The old file stays whole until the new one is complete on disk.
    WholeFileWriter file(filePath);
    if (!file.open()) {
        qInfo() << "Failed to open file for writing" << filePath;
        return false;
    }
    // The commit is reached only when the whole write succeeded.
    if (!file.write(QByteArrayView(bytes.data(), qsizetype(bytes.size()))) || !file.commit()) {
        qInfo() << "Failed to write file" << filePath << file.errorString();
        return false;
    }
    return true;
}

// Checks and bookkeeping run here, the file is read in a worker, and a queued call back to the
// presenter makes the edits. The lines read replace those of the track.
void ConfigurationPresenter::importTrackLines(QQuickItem *context, const QString &trackPath,
                                              const QUrl &file)
{
    const QString local = file.toLocalFile();
    const QString fileName = QFileInfo(local).fileName();
    // The stage text doubles as the busy flag shared with importDbcFile: while it is non-empty,
    // neither import starts.
    if (!m_fileReadStage.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not read: another file is still being read.").arg(fileName);
        return;
    }
    if (!m_root->hasMessage()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not imported: no configuration is open.").arg(fileName);
        return;
    }
    m_fileReadStage = tr("Reading %1...").arg(fileName);
    emit fileReadStageChanged();
    // The item may be destroyed during the read. The pointer then turns null, and the edits fall
    // under the empty undo tag.
    const QPointer<QQuickItem> issuer(context);
    const Target into = target(trackPath);
    // The worker uses only its captured copies and leaves the documents alone; the presenter must
    // outlive it, being the receiver of the queued call.
    m_fileReads.start([this, local, issuer, into, fileName] {
        TrackMapLines::Read read = TrackMapLines::readFile(local);
        QMetaObject::invokeMethod(
                this,
                [this, issuer, into, fileName, read = std::move(read)] {
                    // Cleared before any return below, so that every outcome lets the next import
                    // start.
                    m_fileReadStage.clear();
                    emit fileReadStageChanged();
                    if (!read.unreadable.isEmpty()) {
                        qCWarning(displayToUser).noquote()
                                << tr("%1 was not imported: %2").arg(fileName, read.unreadable);
                        return;
                    }
                    // Only into the track it was started for, wherever it stands now.
                    const std::optional<QString> track =
                            landing(into, tr("%1 was not imported").arg(fileName));
                    if (!track)
                        return;
                    const QString lines = *track + QStringLiteral(".lines");
                    // The group joins the resize and the appends for undo. Resizing to 0 first
                    // drops the old lines: a track with three lines and a file with two ends up
                    // with two.
                    startUndoGroup(issuer.data());
                    modify(issuer.data(), ConfigurationCommand::Resize, lines, 0);
                    for (const QVariantMap &line : read.lines)
                        modify(issuer.data(), ConfigurationCommand::Append, lines, line);
                    endUndoGroup(issuer.data());
                    // Unlike `unreadable`, which stops the import before any edit, a fault is
                    // reported after the lines read ahead of it are in place.
                    if (!read.fault.isEmpty()) {
                        qInfo().noquote() << "Failed to parse GeoJSON: " + read.fault;
                        qCWarning(displayToUser).noquote()
                                << tr("%1 was not imported whole: %2. The track keeps the lines "
                                      "read before that.")
                                           .arg(fileName, read.fault);
                    }
                },
                Qt::QueuedConnection);
    });
}

// Follows the same course as importTrackLines, but also reports through dbcImportFinished, on
// early refusal as well as at the end, with the path as the caller gave it even if the list has
// moved since.
void ConfigurationPresenter::importDbcFile(QQuickItem *context, const QString &path,
                                           const QVariant &file)
{
    const QString named = file.toString();
    const QString local = named.startsWith(QLatin1StringView("file://"))
            ? QUrl(named).toLocalFile()
            : named;
    const QString fileName = QFileInfo(local).fileName();
    if (!m_fileReadStage.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not read: another file is still being read.").arg(fileName);
        emit dbcImportFinished(path, false);
        return;
    }
    if (!m_root->hasMessage()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not imported: no configuration is open.").arg(fileName);
        emit dbcImportFinished(path, false);
        return;
    }
    m_fileReadStage = tr("Reading %1...").arg(fileName);
    emit fileReadStageChanged();
    // The ids the enumerations take follow the list as it is now; the import renumbers them
    // should the list change while the file is read.
    const quint32 firstId = DbcVerbs::nextEnumId(m_root, path);
    const QPointer<QQuickItem> issuer(context);
    const Target into = target(path);
    m_fileReads.start([this, path, named, firstId, issuer, into, fileName] {
        std::shared_ptr<const DbcVerbs::FileRead> read = DbcVerbs::readFile(path, named, firstId);
        QMetaObject::invokeMethod(
                this,
                [this, path, issuer, into, fileName, read = std::move(read)] {
                    m_fileReadStage.clear();
                    emit fileReadStageChanged();
                    // Only into the list it was started for, wherever it stands now.
                    const std::optional<QString> now =
                            landing(into, tr("%1 was not imported").arg(fileName));
                    // Success is judged by growth: a list going from 4 to 6 elements reports true,
                    // an import that adds none reports false. With no landing place the size is
                    // never asked for.
                    const int before = now ? size(*now) : -1;
                    if (now)
                        modify(issuer.data(), ConfigurationCommand::DBCImport, *now,
                               QVariant::fromValue(read));
                    emit dbcImportFinished(path, now && size(*now) > before);
                },
                Qt::QueuedConnection);
    });
}
