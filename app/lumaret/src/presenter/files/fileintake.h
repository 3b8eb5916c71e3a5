#pragma once

#include "textparts.h"

#include <functional>

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

/// Files taken into the collections off the window's thread, one at a time in the order asked
/// for: each read, checked as what its name says and stored by the work it is given. Shows which
/// file is being checked and how far the files asked for have come, and tells the user of each
/// file not taken, and why. Part of the files presenter, which publishes both.
class FileIntake : public QObject
{
    Q_OBJECT

public:
    /// How a file comes, which the user is told with the reason when it is not taken.
    enum class Way { Add, ImportTrack, CopyToLibrary, CopyToDisplay };
    struct Item
    {
        /// The file's name as the user knows it.
        QString label;
        /// Reads, checks and stores the file, on the intake's thread: why it was not taken, or
        /// nothing.
        std::function<QString()> take;
    };

    explicit FileIntake(QObject *parent = nullptr);
    /// Waits for the file being checked: its work uses the file collections, which outlive the
    /// intake. What it reports afterwards is dropped with the intake's pending events.
    ~FileIntake() override;

    /// "Checking logo.png (3 of 12)..." while files are taken, otherwise empty.
    QString stage() const { return m_stage; }
    /// How many of the files asked for so far are done, from 0 to 1.
    float progress() const { return m_progress; }

    /// Takes the items after those asked for before.
    void take(Way way, const QList<Item> &items);
    /// Tells the user at once that the file `label` is not taken, and why, without waiting for
    /// the files asked for before.
    static void refuse(Way way, const QString &label, const QString &reason);
    /// Whether a file asked for is still being read, checked or stored.
    bool busy() const { return m_asked > 0; }
    /// Waits until every file asked for is done and what it reported has landed.
    void waitForDone();

signals:
    void stageChanged(const QString &stage);
    void progressChanged(float progress);

private:
    void begin(int index, const QString &label);
    void end();
    void setStage(const TextParts &stage);

    QThreadPool m_pool;
    // Touched on the window's thread only: the intake's thread posts its begin and end there.
    int m_asked = 0;
    int m_done = 0;
    QString m_stage;
    TextParts m_stageParts;
    float m_progress = 0;
};
