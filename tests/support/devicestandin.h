#pragma once

#include "channelmanager.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "filecollection.h"
#include "filespresenter.h"

#include <memory>

#include <QTemporaryDir>

namespace TestSupport {

/// A device presenter for window tests that give it no display: the communications service it
/// mirrors never runs, its collections sit in a folder of their own. A test's subclass
/// redeclares the properties it sets and the slots it counts, so that the window reads and calls
/// the test's, on the real type that Published gives the window.
class DeviceStandInBase : public DevicePresenter
{
    struct Parts
    {
        QTemporaryDir dir;
        ChannelManager channels { QStringLiteral("display_"), QStringLiteral("en_GB") };
        ConfigurationPresenter config { &channels, QStringLiteral("api"),
                                        api::EnumReflectionAnchor_descriptor() };
        communications comms;
        FileCollection library { dir.filePath(QStringLiteral("library")) };
        FileCollection deviceFiles { dir.filePath(QStringLiteral("device")) };
        FilesPresenter files { &library, &deviceFiles };
    };

public:
    DeviceStandInBase() : DeviceStandInBase(std::make_unique<Parts>()) { }

private:
    explicit DeviceStandInBase(std::unique_ptr<Parts> parts)
        : DevicePresenter(nullptr, &parts->config, &parts->comms, &parts->files, &parts->channels),
          m_parts(std::move(parts))
    {
    }

    std::unique_ptr<Parts> m_parts;
};

}
