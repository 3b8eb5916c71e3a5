#pragma once

#include "archivelimits.h"
#include "textparts.h"

#include <memory>
#include <utility>

#include <QObject>
#include <QString>
#include <QThreadPool>

/// Opens the files the user picks (a configuration, a screen, a layer) one at a time, off the GUI
/// thread, and shows how far the one being opened is: its stage, for the user, and its progress
/// from 0 to 1. Part of the device presenter, which publishes both.
class ArchiveOpener : public QObject
{
    Q_OBJECT

public:
    explicit ArchiveOpener(QObject *parent = nullptr);
    /// Waits for the file being opened: its work uses the file collections, which outlive the
    /// opener. What it reports afterwards is dropped with the opener's pending events.
    ~ArchiveOpener() override;

    QString stage() const { return m_stage; }
    float progress() const { return m_progress; }

    /// False, and the user told, while a file is being opened: a transfer would meet a
    /// configuration and a file cache about to be replaced.
    bool idle(const char *refusal) const;

    /// Runs `work` (given a progress function) on the archive thread, showing its progress under
    /// the file's name, then `done` with its result on this object's thread. False, and the user
    /// told, while another file is still being opened.
    template<typename Work, typename Done>
    bool run(const QString &fileName, Work work, Done done);

signals:
    void stageChanged(const QString &stage);
    void progressChanged(float progress);

private:
    /// Shows the first step; false, and the user told, while another file is being opened.
    bool begin(const QString &fileName);
    /// The progress function of `work`, called on the archive thread.
    ArchiveLimits::Progress reporter(const QString &fileName);
    void setStage(const TextParts &stage);
    void setProgress(float progress);

    // As shown, and as its parts to say it again in another language.
    QString m_stage;
    TextParts m_stageParts;
    float m_progress = 0;
    QThreadPool m_pool;
};

template<typename Work, typename Done>
bool ArchiveOpener::run(const QString &fileName, Work work, Done done)
{
    if (!begin(fileName))
        return false;
    ArchiveLimits::Progress progress = reporter(fileName);
    m_pool.start([this, work = std::move(work), done = std::move(done), progress]() mutable {
        auto result = std::make_shared<decltype(work(progress))>(work(progress));
        // Posted after every progress notice, so it lands last and clears the stage.
        QMetaObject::invokeMethod(
                this,
                [this, result, done = std::move(done)]() mutable {
                    setStage(TextParts());
                    setProgress(0);
                    done(std::move(*result));
                },
                Qt::QueuedConnection);
    });
    return true;
}
