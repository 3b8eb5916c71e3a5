#pragma once

#include "configurationcommand.h"
#include "configurationpresenter.h"

#include <QString>
#include <QVariant>

/// One entry of an undo or redo history: the value to put back at a path, the place an element
/// moves back to (its path then names where it is now), or a group marker.
struct UndoRecord
{
    QString path; ///< as the command received it, negative indices included
    QVariant value;
    ConfigurationCommand::Cmd command = ConfigurationCommand::None;
    ConfigurationPresenter::ConfigType configType = ConfigurationPresenter::Function;
    bool groupMarker = false;
};
