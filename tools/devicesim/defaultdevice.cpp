/*
 * Builds the made-up contents of a simulated display: version, configuration documents, stored
 * files, logs, live channels, serial lines, CAN frames and a diagnostics archive. The content is
 * generated in code, except for a font read from the system when it is present, and each
 * DefaultDevice method returns a fresh value without keeping anything between calls. The parts
 * refer to one another through file names, channel ids, track coordinates and the lap time, so a
 * change in one can need a matching change elsewhere. Apart from the font and the random odometer
 * challenge, repeated calls give the same content.
 */
#include "defaultdevice.h"

#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"

#include <cmath>
#include <numbers>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// These are bare names. functionConfig refers to the files by them as they stand, while files()
// stores the same files under a folder prefix, such as "images/needle.png". Sharing the constants
// keeps the two sides in step.
const QString FontName = QStringLiteral("DejaVuSans.ttf");
const QString DialImage = QStringLiteral("dial_face.png");
const QString NeedleImage = QStringLiteral("needle.png");
const QString LogoImage = QStringLiteral("logo.png");
const QString SplashImage = QStringLiteral("splash.png");
const QString TrackFile = QStringLiteral("home.trk");

// The type of the argument decides how many bytes are written, so callers must pass the exact
// width that a format asks for. A quint16 of 0x5821 adds the bytes 21 58, whatever the byte order
// of the host.
template<typename T>
void appendLittleEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// The buffer writes straight into the local byte array, so the encoded file is complete in memory
// once save returns and no temporary file is needed.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Draws a round face on a transparent square of 240 pixels. The circle has a radius of 114 and a
// pen of 4, so its outer edge lies 116 from the centre and leaves a margin of 4 pixels.
QByteArray dialFace()
{
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(24, 24, 28));
    p.setPen(QPen(QColor(200, 200, 200), 4));
    p.drawEllipse(QPointF(120, 120), 114, 114);
    p.setPen(QPen(QColor(230, 230, 230), 3));
    for (int i = 0; i <= 8; ++i) {
        // Angles run clockwise from three o'clock because y grows downwards. The nine ticks go
        // from -210 to 30 degrees, which is 120 degrees to either side of straight up. That
        // matches the needle's range of -120 to 120 in functionConfig, where 8000 rpm over 240
        // degrees makes 1000 rpm per tick.
        const double a = (-210 + i * 30) * std::numbers::pi / 180.0;
        p.drawLine(QPointF(120 + 90 * std::cos(a), 120 + 90 * std::sin(a)),
                   QPointF(120 + 108 * std::cos(a), 120 + 108 * std::sin(a)));
    }
    p.setPen(QPen(QColor(220, 40, 40), 6));
    // drawArc counts in sixteenths of a degree and anticlockwise, the opposite direction to the
    // ticks. The arc starts at the last tick, 30 degrees below three o'clock, and runs back over
    // 45 degrees, so the red band covers 6500 to 8000 rpm.
    p.drawArc(QRectF(18, 18, 204, 204), -30 * 16, 45 * 16);
    return png(image);
}

// Draws the needle pointing straight up, with its tip at (8, 0) and its hub centred on (8, 100).
// The pivot in functionConfig has to name that same hub point, or the needle would swing off
// centre.
QByteArray needle()
{
    QImage image(16, 110, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 90, 20));
    p.drawPolygon(QPolygonF({ QPointF(8, 0), QPointF(13, 100), QPointF(3, 100) }));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(8, 100), 7, 7);
    return png(image);
}

// Fills a picture with a diagonal gradient and a white frame set 8 pixels in from the edge. The
// gradient covers every pixel, so the image needs no clearing first and no alpha channel.
QByteArray banner(int w, int h, QColor from, QColor to)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    p.fillRect(image.rect(), gradient);
    p.setPen(QPen(Qt::white, 6));
    p.drawRect(image.rect().adjusted(8, 8, -8, -8));
    return png(image);
}

/// A short mono 8-bit chime: enough for a player to open.
QByteArray chime()
{
    const int rate = 8000;
    QByteArray samples;
    // A quarter of a second at 8000 samples per second gives 2000 samples of an 880 Hz tone.
    for (int i = 0; i < rate / 4; ++i) {
        // Falls evenly from 1 at the first sample to almost 0 at the last, so the tone fades out
        // and does not stop with a click.
        const double envelope = 1.0 - double(i) / (rate / 4);
        // Eight-bit WAV samples are unsigned with silence at 128. A swing of 90 keeps the values
        // between 38 and 218, inside the range of a byte.
        samples.append(char(
                quint8(128 + 90 * envelope * std::sin(2 * std::numbers::pi * 880 * i / rate))));
    }
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { appendLittleEndian(wav, v); };
    auto u16 = [&wav](quint16 v) { appendLittleEndian(wav, v); };
    wav.append("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 36 for the rest of the header plus
    // 2000 samples gives 2036. The sample count is even, so the data chunk needs no padding byte.
    u32(36 + quint32(samples.size()));
    wav.append("WAVEfmt ");
    // The length of the format block that follows, which is two 16-bit fields, two 32-bit fields
    // and two more 16-bit fields.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second. It equals the sample rate only because a sample is one byte on one
    // channel; a change to stereo or 16 bits would alter this field and the block size after it.
    u32(rate);
    u16(1);
    u16(8);
    wav.append("data");
    u32(quint32(samples.size()));
    wav.append(samples);
    return wav;
}

QByteArray font()
{
    // Any TrueType font will do; Debian's DejaVu package is in the build dependencies.
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    // Keeps a file under the font's name when the system has none. The literal macro takes its
    // length from the array, so the zero bytes at the start are kept; a plain C string would end
    // at the first of them.
    return QByteArrayLiteral("\x00\x01\x00\x00placeholder font");
}

// Serializes the timing record of the home circuit as protobuf bytes, which become the content of
// the track file.
QByteArray trackFile()
{
    api::TrackTimingRecord record;
    record.mutable_versiondata()->set_version("1");
    api::LocationData *location = record.mutable_locationdata();
    location->set_locationname("Home Circuit");
    location->set_locationlat(DefaultDevice::TrackLatitude);
    location->set_locationlong(DefaultDevice::TrackLongitude);
    api::TimingData *timing = record.mutable_timingdata();
    timing->set_bestlaptime(92.418);
    // The three sector times add up to the best lap: 30.102 + 33.877 + 28.439 = 92.418. Change
    // them together, along with the lap time and GNSS periods in liveChannels.
    for (double sector : { 30.102, 33.877, 28.439 })
        timing->add_bestsectortimes(sector);
    // Twenty-one points make twenty steps, so the last point has gone the full circle and closes
    // the lap where the first began. It stands at 5000 in distance and 92.4 in time, just short of
    // the best lap.
    for (int i = 0; i <= 20; ++i) {
        api::LapDataPoint *point = timing->mutable_datapoints()->add_data();
        point->set_distance(i * 250.0);
        point->set_time(i * 4.62);
        point->set_speed(150 + 40 * std::sin(i / 3.0));
        // The same ellipse, 0.004 of latitude by 0.006 of longitude, is used for the timing lines
        // in functionConfig and for the live GNSS position.
        point->set_lat(DefaultDevice::TrackLatitude + 0.004 * std::sin(i * std::numbers::pi / 10));
        point->set_long_(DefaultDevice::TrackLongitude + 0.006 * std::cos(i * std::numbers::pi / 10));
    }
    const std::string bytes = record.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

// Produces bytes that look random but depend on the name alone, so the expected content of a log
// can be worked out again from its name and size. For one name, a shorter size gives the beginning
// of a longer one. The size must not be negative.
QByteArray DefaultDevice::logContent(const QString &name, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2166136261u; // FNV-1a of the name seeds the generator
    for (char c : name.toUtf8())
        x = (x ^ quint8(c)) * 16777619u;
    // The shift and xor steps below can never leave a state of zero, which would fill the log with
    // zeros. Setting the lowest bit rules that out for any name.
    x |= 1u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x & 0xff);
    }
    return bytes;
}

namespace {

// Calculates the CRC-32 that the zip format requires, one bit at a time and without a lookup
// table. The register starts with all bits set and is inverted at the end, so empty data gives 0.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= quint8(ch);
        // Subtracting the lowest bit from zero makes a mask of all ones or all zeros, so the
        // polynomial is applied exactly when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

/// A zip archive with stored (uncompressed) entries.
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    // The archive grows in two buffers. Each entry goes to out as a header, name and data, while
    // its record in the central directory collects separately and is appended once all entries are
    // written.
    QByteArray out;
    QByteArray directory;
    auto put16 = [](QByteArray &b, quint16 v) { appendLittleEndian(b, v); };
    auto put32 = [](QByteArray &b, quint32 v) { appendLittleEndian(b, v); };
    for (const auto &[name, data] : entries) {
        // Taken before the entry's header is written, because the directory must point at the
        // start of that header. In diagBundle the first entry takes 30 bytes of header, 15 of name
        // and 72 of data, so the second one starts at 117.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(data);
        put32(out, 0x04034b50);
        put16(out, 10); // version needed
        put16(out, 0); // flags
        put16(out, 0); // stored
        put16(out, 0); // time
        // The date packs the years since 1980, the month and the day: 44 shifted left by 9, plus 1
        // shifted left by 5, plus 1, makes 0x5821.
        put16(out, 0x5821); // date 2024-01-01
        put32(out, crc);
        // The compressed and the full size come one after the other and are equal, since the data
        // is stored as it is.
        put32(out, quint32(data.size()));
        put32(out, quint32(data.size()));
        put16(out, quint16(name.size()));
        put16(out, 0);
        out.append(name);
        out.append(data);

        // From here the record repeats the values of the local header. Readers may trust either
        // copy, so the two have to agree.
        put32(directory, 0x02014b50);
        put16(directory, 20); // made by
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0x5821);
        put32(directory, crc);
        put32(directory, quint32(data.size()));
        put32(directory, quint32(data.size()));
        put16(directory, quint16(name.size()));
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory.append(name);
    }
    // Must be read before the directory is appended, while the size of out is still the position
    // where the directory will begin.
    const quint32 directoryOffset = quint32(out.size());
    out.append(directory);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The number of entries on this disk and in total, equal for an archive in one piece. The
    // fields are 16 bits wide, as are the name lengths, which limits the helper to small archives.
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

// The default logic suits an alarm with a single condition. The oil pressure alarm passes And for
// both of its conditions.
api::Condition condition(quint32 channel, api::ConditionComparison comparison, double rhs,
                         api::ConditionLogic logic = api::EventLogicOff)
{
    api::Condition c;
    c.set_channelid(channel);
    c.set_comparison(comparison);
    c.set_rhs(rhs);
    c.set_logic(logic);
    return c;
}

// Adds a gauge to the screen and sets what all types share; the caller then fills in the part for
// its own type. The screen owns the returned object, so the pointer must not be deleted or used
// after the screen is gone.
api::GaugeConfig *gauge(api::ScreenConfig *screen, api::GaugeType type, quint32 channel, int x,
                        int y, int w, int h)
{
    api::GaugeConfig *g = screen->add_gaugeconfigs();
    g->set_type(type);
    g->set_channelid(channel);
    g->set_xpos(x);
    g->set_ypos(y);
    g->set_w(w);
    g->set_h(h);
    g->set_opacity(100.0f); // percent
    // The count already includes the new gauge, so layers start at 1 and rise in the order of
    // creation. On the main screen the logo gets 1, the dial face 2 and the needle 3, so the
    // needle has a higher layer than its face.
    g->set_zlayer(screen->gaugeconfigs_size());
    return g;
}

} // namespace

// diagBundle repeats the serial number, display name and release as plain text, so a change here
// has to be made there too.
api::VersionValue DefaultDevice::version()
{
    api::VersionValue v;
    v.set_apps("1.1.4");
    v.set_serialnumber("TV7-004217");
    v.set_displayname("Bench Display");
    v.set_bootloader("2.0.1");
    v.set_companion("1.0.3");
    v.set_rootfs("1.1.4");
    v.set_kernel("6.1.55");
    v.set_release("1.1.4");
    return v;
}

// Assembles the whole function document section by section. The pointers returned by the add and
// mutable calls belong to config and are used to fill it in place, so the order of the sections
// matters little, but an indexed entry has to exist before it is touched.
api::DashFunctionConfig DefaultDevice::functionConfig()
{
    api::DashFunctionConfig config;
    config.set_version("1.1.0");
    config.set_productstring("Display 7");
    config.set_imagename(SplashImage.toStdString());

    api::CanBus *can1 = config.add_canbuses();
    can1->set_name("Powertrain");
    can1->set_address("can0");
    can1->set_type(api::Socket);
    can1->set_bitrate(api::BitRate500kbps);
    can1->set_terminator(true);
    api::CanRxMessageGroup *engine = can1->add_receivegroups();
    engine->set_name("Engine");
    engine->set_uniqueidentifier("engine-ecu");
    api::CanRxConfig *frame = engine->add_configs();
    frame->set_canid(0x100);
    frame->set_name("Engine 1");
    // Adds one signal to the engine frame, its value being raw times factor plus offset. The first
    // frame of canBurst fits this layout: ac 0d is 0x0dac or 3500 rpm, 80 is 128 - 40 = 88
    // degrees, 46 is 70 * 4 = 280 for the oil pressure, and 5a is 90 * 0.5 = 45 for the throttle.
    auto signal = [frame](quint32 channel, int start, int length, double factor, double offset) {
        api::SignalConfig *s = frame->add_signalconfigs();
        s->set_channelid(channel);
        s->set_bitstart(start);
        s->set_length(length);
        s->set_factor(factor);
        s->set_offset(offset);
    };
    signal(EngineSpeed, 0, 16, 1.0, 0.0);
    signal(CoolantTemperature, 16, 8, 1.0, -40.0);
    signal(OilPressure, 24, 8, 4.0, 0.0);
    signal(ThrottlePosition, 32, 8, 0.5, 0.0);
    // The second bus has no receive groups, so the can1 frame in canBurst has no matching entry in
    // this document.
    api::CanBus *can2 = config.add_canbuses();
    can2->set_name("Body");
    can2->set_address("can1");
    can2->set_type(api::Socket);
    can2->set_bitrate(api::BitRate250kbps);

    api::Channels *user = config.mutable_userchannels();
    api::ChannelProperties *boost = user->add_channels();
    boost->set_id(0x10000001);
    boost->set_name("Boost Target");
    boost->set_abbreviation("BstT");
    boost->set_units("kPa");
    boost->set_displaymax(300);
    boost->set_warningmax(250);
    boost->set_interpolate(true);
    boost->set_variablename("boost_target");
    api::ChannelProperties *fuel = user->add_channels();
    fuel->set_id(0x10000002);
    fuel->set_name("Fuel Used Lap");
    fuel->set_abbreviation("Fuel");
    fuel->set_units("L");
    fuel->set_displaymax(10);
    fuel->set_decplaces(2);
    fuel->set_variablename("fuel_used_lap");
    api::ChannelProperties *pit = user->add_events();
    pit->set_id(0x30000001);
    pit->set_name("Pit Request");
    pit->set_variablename("pit_request");

    api::UserEnum *pitState = config.mutable_userenums()->add_enums();
    pitState->set_id(1);
    pitState->set_name("Pit State");
    for (auto [value, name, shortName] :
         { std::tuple(0, "Out", "OUT"), std::tuple(1, "In", "IN") }) {
        api::EnumValue *v = pitState->add_values();
        v->set_value(value);
        v->set_name(name);
        v->set_shortname(shortName);
    }

    api::Screens *screens = config.mutable_screens();
    screens->set_screenwidth(800);
    screens->set_screenheight(480);
    screens->mutable_navigation()->set_wrapscreens(true);
    api::ScreenConfig *main = screens->add_screenconfigs();
    main->set_name("Main");
    main->set_screenwidth(800);
    main->set_screenheight(480);
    gauge(main, api::Image, 0, 0, 0, 800, 80)
            ->mutable_imageconfig()
            ->set_filename(LogoImage.toStdString());
    // The face covers 280 to 520 across and 120 to 360 down, so its centre is at (400, 240). The
    // needle's place below is that centre minus its hub: 400 - 8 = 392 and 240 - 100 = 140. Moving
    // the face means moving the needle with it.
    api::GaugeConfig *face = gauge(main, api::Image, 0, 280, 120, 240, 240);
    face->mutable_imageconfig()->set_filename(DialImage.toStdString());
    // The needle (16 by 110, its hub at 8, 100) turns about the centre of the face.
    api::GaugeConfig *rpm = gauge(main, api::Dial, EngineSpeed, 392, 140, 16, 110);
    api::GaugeConfigDial *dial = rpm->mutable_dialconfig();
    dial->set_filename(NeedleImage.toStdString());
    dial->set_minvalue(0);
    dial->set_maxvalue(8000);
    dial->set_minangle(-120);
    dial->set_maxangle(120);
    dial->set_pivotx(8);
    dial->set_pivoty(100);
    rpm->set_testvaluemax(8000);
    rpm->set_testvalue(3000);
    api::GaugeConfig *coolant = gauge(main, api::Value, CoolantTemperature, 40, 160, 200, 80);
    api::GaugeConfigValue *value = coolant->mutable_valueconfig();
    value->set_colour("#ffffff");
    value->set_pixelsize(48);
    value->set_font(FontName.toStdString());
    value->set_highcolour("#ff3030");
    // The same limit as the coolant alarm further down, so the colour and the alarm change at one
    // temperature.
    value->set_highcolourthreshold(110);
    // The channel's own range, for the editor's test slider.
    coolant->set_testvaluemin(-40);
    coolant->set_testvaluemax(140);
    coolant->set_testvalue(90);
    api::GaugeConfig *label = gauge(main, api::Text, 0, 40, 120, 200, 32);
    api::GaugeConfigText *text = label->mutable_textconfig();
    text->set_text("Coolant");
    text->set_colour("#c0c0c0");
    text->set_pixelsize(24);
    text->set_font(FontName.toStdString());
    api::GaugeConfigTime *time = gauge(main, api::Time, 0, 600, 20, 180, 40)->mutable_timeconfig();
    time->set_font(FontName.toStdString());
    time->set_colour("#ffffff");
    time->set_pixelsize(32);
    api::ScreenConfig *warmUp = screens->add_screenconfigs();
    warmUp->set_name("Warm-up");
    warmUp->set_screenwidth(800);
    warmUp->set_screenheight(480);
    api::GaugeConfig *warmUpBar = gauge(warmUp, api::Bar, CoolantTemperature, 100, 200, 600, 60);
    api::GaugeConfigBar *bar = warmUpBar->mutable_barconfig();
    bar->set_minvalue(40);
    bar->set_maxvalue(120);
    bar->set_colour("#30a0ff");
    bar->set_direction(api::Right);
    warmUpBar->set_testvaluemin(40);
    warmUpBar->set_testvaluemax(120);
    warmUpBar->set_testvalue(85);
    api::GaugeConfig *oilPressure = gauge(warmUp, api::Value, OilPressure, 100, 300, 200, 60);
    api::GaugeConfigValue *oil = oilPressure->mutable_valueconfig();
    oil->set_colour("#ffffff");
    oil->set_decimalplaces(1);
    oil->set_pixelsize(40);
    oil->set_font(FontName.toStdString());
    oil->set_lowcolour("#ff3030");
    oil->set_lowcolourthreshold(150);
    oilPressure->set_testvaluemin(0);
    oilPressure->set_testvaluemax(800);
    oilPressure->set_testvalue(350);

    api::Alarm *hot = config.mutable_alarms()->add_alarms();
    hot->set_message("Coolant temperature high");
    *hot->add_conditions() = condition(CoolantTemperature, api::GreaterThan, 110);
    hot->set_holdoffdurations(5);
    api::Alarm *oilLow = config.mutable_alarms()->add_alarms();
    oilLow->set_message("Oil pressure low");
    *oilLow->add_conditions() = condition(OilPressure, api::LessThan, 1.0, api::And);
    *oilLow->add_conditions() = condition(EngineSpeed, api::GreaterThan, 1500, api::And);
    oilLow->set_autoacknowledge(true);
    oilLow->set_autoacknowledgedurations(10);

    api::Logger *logging = config.mutable_logging();
    logging->mutable_settings()->set_looplog(true);
    logging->mutable_settings()->set_lognameprefix("bench");
    api::LogGroup *group = logging->add_groups();
    group->set_name("Engine");
    // These ids are also used by the gauges and the CAN signals above, so logging needs no channel
    // definitions of its own.
    for (quint32 id : { EngineSpeed, CoolantTemperature, OilPressure }) {
        api::LoggedChannel *logged = group->add_channels();
        logged->set_channelid(id);
        logged->set_rate(api::Log50Hz);
    }

    // The display's inputs: eight voltage inputs (four with an optional pull-up, four with a
    // range divider) and four frequency inputs; two of them in use.
    api::AnalogConfig *analog = config.mutable_analog();
    // Inputs 0 to 3 get the pull-up type and 4 to 7 the range type. All eight get the same
    // two-point table, from 0.5 to 0 and from 4.5 to 1000.
    for (int input = 0; input < 8; ++input) {
        api::AnalogVoltageConfig *voltage = analog->add_voltageconfigs();
        voltage->mutable_hwconfig()->set_type(input < 4 ? api::Pullup : api::Range);
        api::AnalogCalibrationTable *table = voltage->mutable_caltable();
        for (auto [in, out] : { std::pair(0.5, 0.0), std::pair(4.5, 1000.0) }) {
            api::AnalogCalibrationValues *point = table->add_values();
            point->set_input(float(in));
            point->set_output(float(out));
        }
    }
    // The input must already exist, so this has to follow the loop. The other seven are left
    // without a channel.
    analog->mutable_voltageconfigs(0)->set_channelid(OilPressure);
    analog->mutable_voltageconfigs(0)->mutable_caltable()->set_name("Oil pressure sender");
    for (int input = 0; input < 4; ++input) {
        api::AnalogFrequencyConfig *frequency = analog->add_frequencyconfigs();
        frequency->set_signalmidpoint(2.5f);
        api::AnalogCalibrationTable *table = frequency->mutable_caltable();
        for (auto [in, out] : { std::pair(0.0, 0.0), std::pair(1000.0, 200.0) }) {
            api::AnalogCalibrationValues *point = table->add_values();
            point->set_input(float(in));
            point->set_output(float(out));
        }
    }
    analog->mutable_frequencyconfigs(0)->set_channelid(VehicleSpeed);

    api::LapTimingConfig *lap = config.mutable_laptimingconfig();
    lap->set_speedchannelid(VehicleSpeed);
    lap->set_startupmethod(api::UseSpecificFile);
    // The bare name of the file that files() stores in the laptiming folder, with the content made
    // by trackFile.
    lap->set_startupfilename(TrackFile.toStdString());

    // The home circuit, an ellipse around its centre: the start line and two sector lines across
    // it, and the pit lane as a zone.
    api::LocationConfig *locations = config.mutable_location();
    locations->set_startupmethod(api::AutoSelectUsingGPS);
    locations->set_detectionradius(1000);
    locations->set_defaultlocationid(-1);
    api::Location *home = locations->add_locations();
    home->set_name("Home Circuit");
    home->set_lat(TrackLatitude);
    home->set_long_(TrackLongitude);
    home->set_mapzoom(15);
    home->set_enabled(true);
    // Lays a timing line across the track at the given angle of the ellipse. Its ends lie at 0.8
    // and 1.2 times the track's radius, so a car on the ellipse itself, at 1.0, crosses the line
    // in the middle.
    const auto line = [home](const char *name, api::SectorLineType type, quint32 event,
                             double angle) {
        api::GeoLine *crossing = home->add_lines();
        crossing->set_name(name);
        crossing->set_linetype(type);
        crossing->set_eventid(event);
        crossing->set_hystype(api::ByTime);
        crossing->set_hystime(1.0);
        for (auto [end, scale] : { std::pair(crossing->mutable_a(), 0.8),
                                   std::pair(crossing->mutable_b(), 1.2) }) {
            end->set_lat(TrackLatitude + scale * 0.004 * std::sin(angle));
            end->set_long_(TrackLongitude + scale * 0.006 * std::cos(angle));
        }
    };
    // At angle 0 the line runs from 0.0048 to 0.0072 of longitude east of the centre. The first
    // and last points of trackFile, at 0.006, lie on it.
    line("Start Line", api::StartFinishLine, 553716354, 0);
    line("Sector 2", api::SectorLine, 553716355, 0.7 * std::numbers::pi);
    line("Sector 3", api::SectorLine, 553716355, 1.4 * std::numbers::pi);
    api::GeoRegion *pits = home->add_zones();
    pits->set_name("Pit Lane");
    pits->set_regionid(1);
    // The corners are given in order around the rectangle; swapping two would make its sides
    // cross. The zone starts at 0.0078, outside both the track at 0.006 and the end of the start
    // line at 0.0072, so driving a lap does not enter it.
    for (auto [lat, lon] : { std::pair(-0.0010, 0.0078), std::pair(0.0010, 0.0078),
                             std::pair(0.0010, 0.0086), std::pair(-0.0010, 0.0086) }) {
        api::GeoCoordinate *vertex = pits->add_vertices();
        vertex->set_lat(TrackLatitude + lat);
        vertex->set_long_(TrackLongitude + lon);
    }

    // The inertial unit's axes: acceleration along, across and up; roll, pitch and yaw rates.
    api::InertialConfig *inertial = config.mutable_inertial();
    inertial->mutable_accel()->set_xchannelid(LongitudinalAcceleration);
    inertial->mutable_accel()->set_ychannelid(LateralAcceleration);
    inertial->mutable_accel()->set_zchannelid(VerticalAcceleration);
    inertial->mutable_gyro()->set_xchannelid(RollRate);
    inertial->mutable_gyro()->set_ychannelid(PitchRate);
    inertial->mutable_gyro()->set_zchannelid(YawRate);
    return config;
}

// Gives the network name and the telemetry options but no password or key. Fields not set here
// keep their protobuf defaults.
api::DashDeviceConfig DefaultDevice::deviceConfig()
{
    api::DashDeviceConfig config;
    config.mutable_wifi()->set_ssid("Display-AP");
    config.mutable_bluetooth()->set_a2dpenabled(false);
    api::TelemetryCredentials *telemetry = config.mutable_telemetrycredentials();
    telemetry->set_region(api::RegionEurope);
    telemetry->set_usessl(true);
    telemetry->set_validatesslcert(true);
    return config;
}

// Maps the full path on the device to the content. Pictures, sound and track are generated anew on
// each call, so callers that need them often should keep the result.
QMap<QString, QByteArray> DefaultDevice::files()
{
    return {
        { QStringLiteral("images/") + DialImage, dialFace() },
        { QStringLiteral("images/") + NeedleImage, needle() },
        { QStringLiteral("images/") + LogoImage,
          banner(800, 80, QColor(10, 40, 90), QColor(20, 120, 200)) },
        { QStringLiteral("images/") + SplashImage,
          banner(800, 480, QColor(0, 0, 0), QColor(40, 40, 60)) },
        { QStringLiteral("media/chime.wav"), chime() },
        { QStringLiteral("fonts/") + FontName, font() },
        { QStringLiteral("laptiming/") + TrackFile, trackFile() },
    };
}

// The name alone determines the content of a log, so renaming one changes its bytes as well. The
// sizes are in bytes, the largest being 96 * 1024 = 98304.
QMap<QString, QByteArray> DefaultDevice::logFiles()
{
    QMap<QString, QByteArray> logs;
    for (const auto &[name, size] : { std::pair("bench-1200s-20240501-093000.tvlo", 96 * 1024),
                                      std::pair("bench-845s-20240501-101512.tvlo", 64 * 1024),
                                      std::pair("bench-30s-20240502-080001.tvlo", 4 * 1024) })
        logs.insert(QString::fromLatin1(name), logContent(QString::fromLatin1(name), size));
    return logs;
}

// Several values here repeat the rest of the device: 92.418 is the best lap from trackFile, and
// 92418 is the same time in milliseconds. The GNSS pair uses the 0.004 and 0.006 of the track
// ellipse, and its phase of a quarter turn makes the longitude the cosine to the latitude's sine.
QList<LiveChannel> DefaultDevice::liveChannels()
{
    return {
        { EngineSpeed, 3500, 2500, 4000, {} },
        { ThrottlePosition, 50, 50, 3000, {} },
        { CoolantTemperature, 88, 6, 30000, {} },
        { OilPressure, 350, 150, 4000, {} },
        { BatteryVoltage, 13.8, 0.3, 7000, {} },
        { Gear, 3, 2, 10000, {} },
        { VehicleSpeed, 140, 60, 12000, {} },
        { Odometer, OdometerKm, 0, 60000, {} },
        { TrackName,
          0,
          0,
          5000,
          { QStringLiteral("Home Circuit"), QStringLiteral("Home Circuit (short)") } },
        { LapCompleted, 92.418, 0, 10000, {} },
        { OdometerChallenge, 0, 0, 60000, {} },
        // Two CAN buses and the GPS on the serial port at work, the third bus idle, the fourth
        // and most inputs never reported.
        { statusChannel(CanBusStatus, 1), 2, 0, 1000, {} },
        { statusChannel(CanBusStatus, 2), 2, 0, 1000, {} },
        { statusChannel(CanBusStatus, 3), 1, 0, 1000, {} },
        { statusChannel(LinBusStatus, 0), 1, 0, 1000, {} },
        { statusChannel(SerialPortStatus, 1), 2, 0, 1000, {} },
        { statusChannel(EthernetDeviceStatus, 1), 2, 0, 1000, {} },
        { statusChannel(EthernetDeviceStatus, 2), 1, 0, 1000, {} },
        { statusChannel(VoltageInputActivity, 1), 2, 0, 1000, {} },
        { statusChannel(FrequencyInputActivity, 1), 2, 0, 1000, {} },
        // A 3-D fix, and laps of the home circuit at its best lap time.
        { GnssFix, 2, 0, 60000, {} },
        { GnssLatitude, TrackLatitude, 0.004, 92418, {} },
        { GnssLongitude, TrackLongitude, 0.006, 92418, {}, std::numbers::pi / 2 },
        { LateralAcceleration, 0, 1.2, 9000, {} },
        { LongitudinalAcceleration, 0, 0.6, 5000, {} },
        { YawRate, 0, 40, 9000, {} },
    };
}

QString DefaultDevice::newOdometerChallenge()
{
    // No 0/O or 1/I, which a user reading the challenge out could confuse.
    static constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString challenge;
    // The alphabet has 32 characters. Its size is taken less one to leave out the terminating
    // zero, and the upper limit of bounded is itself excluded, so the index stays between 0 and
    // 31.
    for (int i = 0; i < 8; ++i)
        challenge.append(QLatin1Char(Alphabet[QRandomGenerator::global()->bounded(
                int(sizeof(Alphabet) - 1))]));
    return challenge;
}

// Derives the code from the challenge alone, so the same challenge gives the same code and nothing
// else has to be stored for the check. The challenge is hashed with its case as given, even though
// SetOdometer ignores case in the code that the user enters.
QString DefaultDevice::odometerCode(const QString &challenge)
{
    const QByteArray digest = QCryptographicHash::hash("odometer reset:" + challenge.toUtf8(),
                                                       QCryptographicHash::Sha256);
    QString code;
    // Each of the first six digest bytes picks a letter by its remainder: 27 leaves 1 and gives b.
    // The cast to unsigned matters, because a negative char would give a negative remainder and
    // fall outside a to z.
    for (int i = 0; i < 6; ++i)
        code.append(QLatin1Char(char('a' + quint8(digest.at(i)) % 26)));
    return code;
}

QByteArrayList DefaultDevice::serialLines()
{
    QByteArrayList lines;
    for (const char *body : { "GPGGA,092750.000,5321.6802,N,00630.3372,W,1,8,1.03,61.7,M,55.2,M,,",
                              "GPRMC,092750.000,A,5321.6802,N,00630.3372,W,0.02,31.66,280511,,,A",
                              "GPGSA,A,3,10,07,05,02,29,04,08,13,,,,,1.72,1.03,1.38",
                              "PAIR001,062,0" }) {
        // The checksum is the xor of the characters between the dollar sign and the asterisk, both
        // left out. For "PAIR001,062,0" it comes to 0x3f, so the line ends in *3F.
        quint8 sum = 0;
        for (const char *c = body; *c; ++c)
            sum ^= quint8(*c);
        // The padding keeps the checksum at two digits, so a sum of 5 is written as 05. Each line
        // carries its own carriage return and line feed.
        lines.append(QByteArray("$") + body + '*'
                     + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n");
    }
    return lines;
}

// The first frame decodes with the engine signals of functionConfig; the second has an id that the
// document does not define. The third needs the extended flag, because its id does not fit in the
// 11 bits of a standard frame.
QList<CanFrame> DefaultDevice::canBurst()
{
    return {
        { QStringLiteral("can0"), 0x100, QByteArray::fromHex("ac0d80465a000000"), false },
        { QStringLiteral("can0"), 0x101, QByteArray::fromHex("0102"), false },
        { QStringLiteral("can1"), 0x18fef100, QByteArray::fromHex("ff00fa0000000000"), true },
    };
}

QStringList DefaultDevice::timeZones()
{
    return { QStringLiteral("UTC"),
             QStringLiteral("Europe/London"),
             QStringLiteral("Europe/Berlin"),
             QStringLiteral("America/New_York"),
             QStringLiteral("America/Los_Angeles"),
             QStringLiteral("Asia/Tokyo"),
             QStringLiteral("Australia/Sydney") };
}

// The texts are fixed, so the archive has the same bytes on each call, including its dates.
QByteArray DefaultDevice::diagBundle()
{
    return storedZip({
            { "diag/system.txt",
              "display: Bench Display\nserial: TV7-004217\nrelease: 1.1.4\nuptime: 3600 s\n" },
            { "diag/crash.txt", "no crash recorded\n" },
    });
}
