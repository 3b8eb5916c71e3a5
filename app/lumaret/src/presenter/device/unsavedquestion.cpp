#include "unsavedquestion.h"

#include "configurationarchives.h"
#include "devicetransfers.h"
#include "displaytouser.h"

#include <QCoreApplication>
#include <QDebug>

// The texts keep the device presenter's context in the catalogues: it publishes them.

UnsavedQuestion::UnsavedQuestion(ConfigurationPresenter *configurationPresenter,
                                 DeviceTransfers &transfers, ConfigurationArchives &archives,
                                 QObject *parent)
    : QObject(parent), m_configurationPresenter(configurationPresenter), m_transfers(transfers),
      m_archives(archives)
{
    // The question is about the configuration open when it was asked: once another, or none,
    // takes its place (a read that was already on its way), the answer would act on that one.
    connect(m_configurationPresenter, &ConfigurationPresenter::documentReplaced, this,
            [this](ConfigurationPresenter::ConfigType type) {
                if (type != ConfigurationPresenter::Function || m_step == NoStep)
                    return;
                // The file dialog of an answer to save says so itself as it closes.
                const bool shown = asking();
                finish();
                if (shown)
                    qCWarning(displayToUser).noquote() << QCoreApplication::translate(
                            "DevicePresenter",
                            "The question whether to save the configuration was withdrawn: "
                            "that configuration was replaced or closed meanwhile.");
            });
}

bool UnsavedQuestion::request(Step step, const QUrl &file)
{
    if (step == NoStep)
        return false;
    if (!m_transfers.unsavedWork()) {
        finish();
        take(step, file);
        return true;
    }
    // Asked again while it shows (the window's close pressed twice), the latest step waits.
    m_file = file;
    qInfo() << "Asking whether to save the configuration first, step" << step;
    setState(step, false);
    return false;
}

void UnsavedQuestion::save()
{
    if (m_step == NoStep)
        return;
    if (!m_archives.hasSaveablePath()) {
        // The window asks where; saveAs or cancel follows.
        setState(m_step, true);
        return;
    }
    const auto [step, file] = finish();
    if (m_archives.saveConfiguration())
        take(step, file);
}

void UnsavedQuestion::saveAs(const QUrl &file)
{
    if (m_step == NoStep)
        return;
    const auto [step, opened] = finish();
    if (m_archives.saveConfiguration(file))
        take(step, opened);
}

void UnsavedQuestion::discard()
{
    if (m_step == NoStep)
        return;
    const auto [step, file] = finish();
    qInfo() << "Unsaved edits of the configuration discarded, step" << step;
    take(step, file);
}

void UnsavedQuestion::cancel()
{
    finish();
}

void UnsavedQuestion::take(Step step, const QUrl &file)
{
    switch (step) {
    case Close:
        m_configurationPresenter->close();
        break;
    case Open:
        m_archives.loadConfiguration(file);
        break;
    case Read:
        m_transfers.readConfiguration();
        break;
    case Quit:
        emit quitAgreed();
        break;
    case NoStep:
        break;
    }
}

std::pair<UnsavedQuestion::Step, QUrl> UnsavedQuestion::finish()
{
    const std::pair<Step, QUrl> asked { m_step, m_file };
    m_file.clear();
    setState(NoStep, false);
    return asked;
}

void UnsavedQuestion::setState(Step step, bool choosingFile)
{
    if (m_step == step && m_choosingFile == choosingFile)
        return;
    m_step = step;
    m_choosingFile = choosingFile;
    emit askingChanged();
}

#include "moc_unsavedquestion.cpp"
