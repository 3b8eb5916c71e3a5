/*
 * Builds synthetic display configurations in memory, deriving names, ids and positions from loop
 * indexes, so the same unit count gives the same content each time. One builder does the work:
 * screens, user channels and messages grow with its unit count, while the number of buses stays
 * fixed. The other two functions call it, one to keep a single full-size document for the process,
 * the other to turn a wanted byte size into a unit count.
 */
#pragma once

// The large display configuration the configuration benchmarks share: 50 screens of 100 gauges,
// 2,000 user channels, 8 CAN buses of 200 messages with 8 signals each.

#include "messages.pb.h"
#include "messages_dash.pb.h"

#include <algorithm>
#include <string>

namespace LargeDocument {

constexpr int screens = 50;
constexpr int gaugesPerScreen = 100;
constexpr int userChannels = 2000;
constexpr int buses = 8;
constexpr int messagesPerBus = 200;
constexpr int signalsPerMessage = 8;

/// A display configuration of `units` times one screen of 100 gauges, 40 user channels and 32
/// CAN messages of 8 signals spread over 8 buses: 50 units make the large document.
inline api::DashFunctionConfig scaledDocument(int units)
{
    api::DashFunctionConfig config;
    config.set_productstring("Dash 7");
    auto *screenList = config.mutable_screens();
    for (int s = 0; s < units; ++s) {
        auto *screen = screenList->add_screenconfigs();
        screen->set_name("Screen " + std::to_string(s));
        screen->set_screenwidth(1280);
        screen->set_screenheight(480);
        for (int g = 0; g < gaugesPerScreen; ++g) {
            auto *gauge = screen->add_gaugeconfigs();
            // Ids restart on each screen, so gauge 5 carries channel 0x100005 on all of them.
            gauge->set_channelid(0x100000u + uint32_t(g));
            gauge->set_type(api::Value);
            gauge->set_xpos(12 * (g % 10));
            gauge->set_ypos(40 * (g / 10));
            gauge->set_w(120);
            gauge->set_h(40);
            gauge->set_opacity(100);
            gauge->set_zlayer(g);
            gauge->set_testvaluemax(8000);
            auto *value = gauge->mutable_valueconfig();
            value->set_font("fonts/DejaVuSans.ttf");
        }
    }
    auto *channels = config.mutable_userchannels();
    // One unit gives 1 * 2000 / 50 = 40 channels; 50 units give the full 2,000.
    for (int c = 0; c < units * userChannels / screens; ++c) {
        auto *channel = channels->add_channels();
        channel->set_id(0x10000000u | uint32_t(c));
        channel->set_name("User channel " + std::to_string(c));
        channel->set_abbreviation("UC" + std::to_string(c));
        channel->set_units("kPa");
        channel->set_quantity("Pressure");
        channel->set_category("User");
        channel->set_color("#ff8800");
        channel->set_displaymin(0);
        channel->set_displaymax(500);
        channel->set_decplaces(1);
        channel->set_variablename("uc_" + std::to_string(c));
    }
    for (int b = 0; b < buses; ++b) {
        auto *bus = config.add_canbuses();
        bus->set_name("can" + std::to_string(b));
        auto *group = bus->add_receivegroups();
        group->set_name("Engine ECU");
        // One unit puts 1 * 200 / 50 = 4 messages on each bus. Message ids and names restart on
        // every bus.
        for (int m = 0; m < units * messagesPerBus / screens; ++m) {
            auto *message = group->add_configs();
            message->set_canid(0x100 + m);
            message->set_name("MSG_" + std::to_string(m));
            for (int s = 0; s < signalsPerMessage; ++s) {
                auto *signal = message->add_signalconfigs();
                // Eight signals of 8 bits lie end to end: the last starts at bit 56 and fills the
                // 64 bits.
                signal->set_bitstart(8 * s);
                signal->set_length(8);
                signal->set_factor(0.1);
                signal->set_offset(-40);
                // Message 3, signal 5 gets 0x200000 + 29, the same on every bus.
                signal->set_channelid(0x200000u + uint32_t(m * signalsPerMessage + s));
                signal->set_dbcsignalname("SIG_" + std::to_string(s));
                signal->set_dbcunits("degC");
            }
        }
    }
    return config;
}

inline const api::DashFunctionConfig &largeDocument()
{
    // Built on the first call and then shared, so a caller that wants to change it needs its own
    // copy.
    static const api::DashFunctionConfig document = scaledDocument(screens);
    return document;
}

/// A document of about `bytes` serialised bytes, at least one unit.
inline api::DashFunctionConfig documentOfSize(size_t bytes)
{
    const size_t unit = scaledDocument(1).ByteSizeLong();
    // Rounds to the nearest unit: if a unit took 1,000 bytes, 2,600 would give 3100 / 1000 = 3
    // units. Zero bytes still gives one.
    return scaledDocument(std::max(1, int((bytes + unit / 2) / unit)));
}

}
