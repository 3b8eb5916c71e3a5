// The configuration presenter's exchange with the world outside the documents: the clipboard,
// whole documents as binary files, and DBC files read off the GUI thread.
#include "configurationpresenter.h"

#include "configclipboard.h"
#include "dbcverbs.h"
#include "displaytouser.h"
#include "protobufreflection.h"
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

void ConfigurationPresenter::putConfigOnClipboardAsJson()
{
    ConfigClipboard::copyDocumentAsJson(m_root->hasMessage() ? m_root->message() : nullptr);
}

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

bool ConfigurationPresenter::loadBinaryConfiguration(const QString &filePath,
                                                     std::shared_ptr<Message> message)
{
    QFile file(filePath);
    if (!message || !file.open(QIODevice::ReadOnly))
        return false;
    return message->ParseFromFileDescriptor(file.handle());
}

bool ConfigurationPresenter::saveBinaryConfiguration(const QString &filePath,
                                                     const Message &message)
{
    std::string bytes;
    if (!message.SerializeToString(&bytes))
        return false;
    // The old file stays whole until the new one is complete on disk.
    WholeFileWriter file(filePath);
    if (!file.open()) {
        qInfo() << "Failed to open file for writing" << filePath;
        return false;
    }
    if (!file.write(QByteArrayView(bytes.data(), qsizetype(bytes.size()))) || !file.commit()) {
        qInfo() << "Failed to write file" << filePath << file.errorString();
        return false;
    }
    return true;
}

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
                    const int before = now ? size(*now) : -1;
                    if (now)
                        modify(issuer.data(), ConfigurationCommand::DBCImport, *now,
                               QVariant::fromValue(read));
                    emit dbcImportFinished(path, now && size(*now) > before);
                },
                Qt::QueuedConnection);
    });
}
