/*
 * Runs the given work items one after another on a pool thread and reports their progress on the
 * intake's own thread. take numbers the items and queues them; each task posts begin, does its
 * work, then posts end. m_done and m_asked count the current run, and are reset together when the
 * last file ends. As the posted calls arrive in order, m_done equals a file's index by the time
 * its own begin is delivered.
 */
#include "fileintake.h"

#include "backgroundpriority.h"
#include "displaytouser.h"
#include "languagechanges.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString notTaken(FileIntake::Way way)
{
    switch (way) {
    case FileIntake::Way::Add:
        return FileIntake::tr("%1 could not be added: %2.");
    case FileIntake::Way::ImportTrack:
        return FileIntake::tr("The track file %1 could not be imported: %2.");
    case FileIntake::Way::CopyToLibrary:
        return FileIntake::tr("%1 could not be copied to the library: %2.");
    case FileIntake::Way::CopyToDisplay:
        break;
    }
    return FileIntake::tr("%1 could not be copied to the display's files: %2.");
}

}

FileIntake::FileIntake(QObject *parent) : QObject(parent)
{
    // One thread keeps the files in order, and begin relies on it: with two at work, a file could
    // begin before the one ahead had ended, and its name would not be shown.
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("File intake"));
    // The stage stays in sight while files are checked: it speaks a language chosen meanwhile.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this, [this] { setStage(m_stageParts); });
}

FileIntake::~FileIntake()
{
    m_pool.waitForDone();
}

void FileIntake::take(Way way, const QList<Item> &items)
{
    if (items.isEmpty())
        return;
    // Numbering goes on from files still waiting: with 3 asked for, 2 more get the indexes 3 and
    // 4, and m_asked becomes 5.
    const int first = m_asked;
    m_asked += int(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        const int index = first + int(i);
        begin(index, item.label); // shown at once for the first, updated as each begins
        m_pool.start([this, way, item, index] {
            lowerCurrentThreadPriority();
            QMetaObject::invokeMethod(this, [this, index, label = item.label] { begin(index, label); },
                                      Qt::QueuedConnection);
            const QString refusal = item.take();
            if (!refusal.isEmpty()) {
                // Both values go into one arg call, so a "%2" within a file name is not taken for
                // the place of the reason.
                qCWarning(displayToUser).noquote() << notTaken(way).arg(item.label, refusal);
            }
            // Posted after the file's own notices, so that it is counted done once they landed.
            QMetaObject::invokeMethod(this, [this] { end(); }, Qt::QueuedConnection);
        });
    }
}

void FileIntake::refuse(Way way, const QString &label, const QString &reason)
{
    qCWarning(displayToUser).noquote() << notTaken(way).arg(label, reason);
}

void FileIntake::waitForDone()
{
    m_pool.waitForDone();
    // The last begin and end calls are still queued when the pool falls idle; delivering them here
    // brings the counts and the stage up to date before returning.
    QCoreApplication::sendPostedEvents(this);
}

void FileIntake::begin(int index, const QString &label)
{
    // Only the first file waiting shows: those asked for later wait their turn.
    if (index != m_done)
        return;
    setStage(TextParts("FileIntake", QT_TRANSLATE_NOOP("FileIntake", "Checking %1 (%2 of %3)..."))
                     .arg(label)
                     .arg(index + 1)
                     .arg(m_asked));
    // m_asked is at least 1 here, since take raises it before any begin. The fraction can fall
    // when files are added: 1 of 2 done is 0.5, and with 2 more it is 0.25.
    const float progress = float(m_done) / float(m_asked);
    if (progress != m_progress) {
        m_progress = progress;
        emit progressChanged(m_progress);
    }
}

void FileIntake::end()
{
    ++m_done;
    if (m_done < m_asked) {
        const float progress = float(m_done) / float(m_asked);
        if (progress != m_progress) {
            m_progress = progress;
            emit progressChanged(m_progress);
        }
        return;
    }
    // Both go back to zero together, so the next take starts again at index 0 and busy turns false
    // before the signals below are emitted.
    m_done = 0;
    m_asked = 0;
    setStage(TextParts());
    if (m_progress != 0) {
        m_progress = 0;
        emit progressChanged(m_progress);
    }
}

void FileIntake::setStage(const TextParts &stage)
{
    // The parts are kept even when the text is unchanged, since a change of language builds the
    // text from them again.
    m_stageParts = stage;
    const QString text = stage.toString();
    if (text == m_stage)
        return;
    m_stage = text;
    emit stageChanged(m_stage);
}

#include "moc_fileintake.cpp"
