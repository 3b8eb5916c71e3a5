#pragma once

#include "configurationpresenter.h"

#include <QObject>
#include <QUrl>

class ConfigurationArchives;
class DeviceTransfers;

/// Asks the user what becomes of edits held nowhere else (neither saved to a file nor written to
/// the display) before a step that would drop them: closing the configuration, opening another,
/// reading the display's over it, or ending the session. The step is taken at once where nothing
/// would be lost; otherwise the question waits for an answer: save (to the file the
/// configuration came from or was saved to, else to one the user chooses) and then take the step,
/// take it and discard the edits, or cancel and leave everything as it was. A save that fails
/// leaves the configuration open; the user was told why. Part of the device presenter.
class UnsavedQuestion : public QObject
{
    Q_OBJECT

public:
    enum Step { NoStep, Close, Open, Read, Quit };

    /// None of the objects is owned; `transfers` and `archives` are parts of the same presenter.
    UnsavedQuestion(ConfigurationPresenter *configurationPresenter, DeviceTransfers &transfers,
                    ConfigurationArchives &archives, QObject *parent = nullptr);

    /// The question shows: the window waits for the user's answer.
    bool asking() const { return m_step != NoStep && !m_choosingFile; }
    /// The answer was to save, and the configuration has no file yet: the window asks for one.
    bool choosingFile() const { return m_step != NoStep && m_choosingFile; }

    /// Takes the step now, or asks first where it would drop unsaved edits (`file` is the one to
    /// open). True when the step was taken now; for Quit, `quitAgreed` is not emitted then.
    bool request(Step step, const QUrl &file = QUrl());

    /// The answers.
    void save();
    /// Saves to the file the user chose for the answer, then takes the step.
    void saveAs(const QUrl &file);
    void discard();
    void cancel();

signals:
    void askingChanged();
    /// The user agreed to end the session: the edits were saved or discarded.
    void quitAgreed();

private:
    void take(Step step, const QUrl &file);
    /// Ends the question; the step it asked about, with its file.
    std::pair<Step, QUrl> finish();
    void setState(Step step, bool choosingFile);

    ConfigurationPresenter *m_configurationPresenter;
    DeviceTransfers &m_transfers;
    ConfigurationArchives &m_archives;
    Step m_step = NoStep;
    bool m_choosingFile = false;
    QUrl m_file;
};
