/*
 * Admits one file at a time and turns the reports of the work in progress into a stage text and a
 * fraction. The stage doubles as the busy flag: begin() refuses while it is not empty, idle()
 * reads it, and the final call posted by run() clears it. The function made by reporter() runs on
 * the archive thread, so it posts its updates to this object's thread instead of setting them
 * itself.
 */
#include "archiveopener.h"

#include "devicelink.h"
#include "deviceproperty.h"
#include "displaytouser.h"
#include "languagechanges.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>

using DeviceProperty::assign;

// The texts keep the device presenter's context in the catalogues: it publishes them.
namespace {

// The share of the whole that each step takes on the progress bar: reading the file, then
// unpacking and checking it, then storing its files.
float overallProgress(ArchiveLimits::Step step, qint64 done, qint64 total)
{
    // An unknown or zero total counts as nothing done, and the clamp keeps a step inside its
    // share. Unpacking 50 of 200 gives 0.4 + 0.1 * 0.25 = 0.425; storing 50 of 100 gives 0.75.
    const float part = total > 0 ? float(std::clamp<qint64>(done, 0, total)) / float(total) : 0.f;
    switch (step) {
    case ArchiveLimits::Step::Reading:
        return 0.4f * part;
    case ArchiveLimits::Step::Unpacking:
        return 0.4f + 0.1f * part;
    case ArchiveLimits::Step::Storing:
        break;
    }
    return 0.5f + 0.5f * part;
}

// QT_TRANSLATE_NOOP only marks a text for the catalogues. The parts are turned into words in
// setStage(), which lets the same stage be said again after a language change.
TextParts stageText(ArchiveLimits::Step step, const QString &fileName)
{
    switch (step) {
    case ArchiveLimits::Step::Reading:
        return TextParts("DevicePresenter", QT_TRANSLATE_NOOP("DevicePresenter", "Reading %1..."))
                .arg(fileName);
    case ArchiveLimits::Step::Unpacking:
        return TextParts("DevicePresenter", QT_TRANSLATE_NOOP("DevicePresenter", "Checking %1..."))
                .arg(fileName);
    case ArchiveLimits::Step::Storing:
        break;
    }
    return TextParts("DevicePresenter",
                     QT_TRANSLATE_NOOP("DevicePresenter", "Storing the files of %1..."))
            .arg(fileName);
}

}

ArchiveOpener::ArchiveOpener(QObject *parent) : QObject(parent)
{
    // A single thread keeps pieces of work from overlapping.
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("Archive reader"));
    // The stage stays in sight while the file opens: it speaks a language chosen meanwhile.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this, [this] { setStage(m_stageParts); });
}

ArchiveOpener::~ArchiveOpener()
{
    // The work holds a pointer to this object and posts to it, so it has to end while the members
    // still exist.
    m_pool.waitForDone();
}

bool ArchiveOpener::begin(const QString &fileName)
{
    // The stage is set below before run() hands anything to the pool, so a second request is
    // refused even if the first has not started working.
    if (!m_stage.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate(
                           "DevicePresenter",
                           "%1 was not opened: another file is still being opened.")
                           .arg(fileName);
        return false;
    }
    setStage(stageText(ArchiveLimits::Step::Reading, fileName));
    setProgress(0);
    return true;
}

ArchiveLimits::Progress ArchiveOpener::reporter(const QString &fileName)
{
    // Only a change of step or of a whole percent reaches the window.
    auto last = std::make_shared<std::pair<int, int>>(-1, -1);
    // The last report is held through a shared pointer, so copies of this function compare against
    // the same value. It starts at (-1, -1), which no real report equals, so the first one gets
    // through. Reading 10 and then 20 of 1000 are both 0 percent, and the second is dropped. The
    // step is part of the pair because the end of reading and the start of unpacking are both 40
    // percent.
    return [this, fileName, last](ArchiveLimits::Step step, qint64 done, qint64 total) {
        const float fraction = overallProgress(step, done, total);
        const std::pair<int, int> now { int(step), int(fraction * 100) };
        if (now == *last)
            return;
        *last = now;
        QMetaObject::invokeMethod(
                this,
                [this, stage = stageText(step, fileName), fraction] {
                    setStage(stage);
                    setProgress(fraction);
                },
                Qt::QueuedConnection);
    };
}

// The refusal text goes to the device log to say what was turned down; the user gets the
// translated request to wait.
bool ArchiveOpener::idle(const char *refusal) const
{
    if (m_stage.isEmpty())
        return true;
    qCInfo(presenterDevice) << "A file is being opened;" << refusal;
    qCWarning(displayToUser).noquote() << QCoreApplication::translate(
            "DevicePresenter", "Wait until the file being opened is open, then try again.");
    return false;
}

void ArchiveOpener::setStage(const TextParts &stage)
{
    // The parts are stored along with the text because the language handler builds the text again
    // from them.
    m_stageParts = stage;
    assign(this, m_stage, stage.toString(), &ArchiveOpener::stageChanged);
}

void ArchiveOpener::setProgress(float progress)
{
    assign(this, m_progress, progress, &ArchiveOpener::progressChanged);
}

#include "moc_archiveopener.cpp"
