// A page's controls write only a value that differs from what the field shows: the value held, or
// while the field's message is not in the document the value the display takes then, compared as
// the field's type stores it; and a number typed in the form a field shows it reads as the number
// shown, at the places shown.

#include "configfield.h"
#include "configroot.h"
#include "configschema.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages_dash.pb.h"

#include <memory>

#include <QTest>

// Each row of the first test builds its own presenter over an empty configuration, appends the
// list elements its paths need, applies the edits, and then asks a ConfigField whether an entered
// value is the one it already shows. The rows of the second test need no configuration and compare
// two numbers directly through ConfigSchema, in both argument orders. Rows share no state, so one
// can be added or removed alone. The slots ending in _data fill the table from which Qt Test runs
// the slot of the same name.
class TestConfigValues : public QObject
{
    Q_OBJECT

private slots:
    void valueShownIsNoChange_data();
    void valueShownIsNoChange();
    void numbersReadAtTheirPlaces_data();
    void numbersReadAtTheirPlaces();
};

void TestConfigValues::valueShownIsNoChange_data()
{
    // The lists given an element first, then the values edited.
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("entered");
    QTest::addColumn<bool>("unchanged");

    const QStringList none;
    const QVariantMap empty;
    const QString sigmaV = QStringLiteral("speedFusionConfig.sigmaV");
    // Edits the other field of the section only, so the section exists while nothing has written
    // sigmaV directly.
    const QVariantMap fused { { QStringLiteral("speedFusionConfig.sigmaTheta"), 0.2 } };
    const QStringList channels { QStringLiteral("userChannels.channels") };
    const QString element = QStringLiteral("userChannels.channels[0].");
    const QString colour = element + QStringLiteral("color");
    // The name edit gives the appended channel some content and leaves its colour and its
    // interpolate switch unset for the rows below.
    const QVariantMap channel { { element + QStringLiteral("name"), QStringLiteral("Boost") } };
    QVariantMap coloured = channel;
    coloured.insert(colour, QStringLiteral("#a0522d"));
    QVariantMap ranged = channel;
    ranged.insert(element + QStringLiteral("displayMax"), 0.1);
    ranged.insert(element + QStringLiteral("decPlaces"), 2);
    // The order matters: the second path goes through alarms[0], which exists only once the first
    // list has been given its element.
    const QStringList groups { QStringLiteral("alarms.alarms"), QStringLiteral("alarms.alarms[0].conditions") };
    const QString comparison = QStringLiteral("alarms.alarms[0].conditions[0].comparison");

    // Without its section the field shows the value the display takes then.
    QTest::newRow("fallback, typed without its decimals") << none << empty << sigmaV << QVariant(1) << true;
    // The field shows 1 here, so an integer 1 and a real 1.0 must both count as no change,
    // whatever type the QVariant carries.
    QTest::newRow("fallback, typed as shown") << none << empty << sigmaV << QVariant(1.0) << true;
    QTest::newRow("fallback, another number") << none << empty << sigmaV << QVariant(1.001) << false;
    // Zero is what an unset number reads as in protobuf, but the field shows 1, so entering 0 is a
    // real change.
    QTest::newRow("fallback, the type's default") << none << empty << sigmaV << QVariant(0) << false;
    // With the section in the document, what it holds.
    QVariantMap fusedAtZero = fused;
    // A QVariantMap is walked in key order, so sigmaTheta is edited before sigmaV. The zero
    // therefore lands last and is not covered by fallbacks written when the section comes in.
    fusedAtZero.insert(sigmaV, 0.0);
    // The document now holds 0, so the fallback 1 differs from what is shown and has to be
    // written.
    QTest::newRow("section set, the fallback") << none << fusedAtZero << sigmaV << QVariant(1) << false;
    // An edit that brings the section in writes the fallbacks of its other fields.
    QTest::newRow("section brought in, its fallback") << none << fused << sigmaV << QVariant(1) << true;
    QTest::newRow("section set, the value held as text")
            << none << fused << QStringLiteral("speedFusionConfig.sigmaTheta")
            << QVariant(QStringLiteral("0.2")) << true;
    // None is drawn black.
    QTest::newRow("no colour, black") << channels << channel << colour << QVariant(QStringLiteral("#000000")) << true;
    // Both an empty string and black match an unset colour, while #000001 is one step away and
    // already counts as a change.
    QTest::newRow("no colour, none") << channels << channel << colour << QVariant(QString()) << true;
    QTest::newRow("no colour, another") << channels << channel << colour << QVariant(QStringLiteral("#000001")) << false;
    QTest::newRow("colour in capitals") << channels << coloured << colour << QVariant(QStringLiteral("#A0522D")) << true;
    // Eight digits put the alpha first: ff is opaque, and the remaining a0522d is the colour held.
    QTest::newRow("colour opaque with its alpha") << channels << coloured << colour
                                                  << QVariant(QStringLiteral("#ffa0522d")) << true;
    // An empty string equals black only where no colour is held; over a held colour it is a
    // change.
    QTest::newRow("colour, none instead") << channels << coloured << colour << QVariant(QString()) << false;
    // Single precision holds what a double of the same number rounds to.
    QTest::newRow("single precision") << channels << ranged << element + QStringLiteral("displayMax")
                                      << QVariant(0.1) << true;
    // Near 0.1 neighbouring single-precision numbers lie about 7.5e-9 apart, so a difference of
    // 1e-7 survives the rounding and must be seen.
    QTest::newRow("single precision, next") << channels << ranged << element + QStringLiteral("displayMax")
                                            << QVariant(0.1000001) << false;
    QTest::newRow("whole number as a real") << channels << ranged << element + QStringLiteral("decPlaces")
                                            << QVariant(2.0) << true;
    QTest::newRow("text") << channels << channel << element + QStringLiteral("name")
                          << QVariant(QStringLiteral("Boost")) << true;
    QTest::newRow("text in another case") << channels << channel << element + QStringLiteral("name")
                                          << QVariant(QStringLiteral("boost")) << false;
    QTest::newRow("unset switch") << channels << channel << element + QStringLiteral("interpolate")
                                  << QVariant(false) << true;
    // The number of the enumeration value arrives as a real, 2.0, and must still match the stored
    // 2.
    QTest::newRow("enumeration by its number")
            << groups << QVariantMap { { comparison, 2 } } << comparison << QVariant(2.0) << true;
    QTest::newRow("enumeration, another") << groups << QVariantMap { { comparison, 2 } } << comparison
                                          << QVariant(3) << false;
}

void TestConfigValues::valueShownIsNoChange()
{
    QFETCH(QStringList, lists);
    QFETCH(QVariantMap, values);
    QFETCH(QString, path);
    QFETCH(QVariant, entered);
    QFETCH(bool, unchanged);

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    TestSupport::LogCapture quiet;
    presenter.setBinaryConfiguration(std::make_shared<api::DashFunctionConfig>());
    // Lists come before values, since an edit under [0] needs the element to be there.
    for (const QString &list : lists)
        presenter.modify(ConfigurationCommand::Append, list, QVariantMap());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        presenter.modify(ConfigurationCommand::Edit, it.key(), it.value());
        // An edit that did not land, through a mistyped path for example, would leave the row
        // comparing against another state than it describes, so it stops here.
        QVERIFY2(presenter.read(it.key()).isValid(), qPrintable(it.key()));
    }
    // Taken after all edits and before the question, so the last comparison shows only what
    // holds() itself did to the document.
    const std::string before = presenter.functionConfiguration()->SerializeAsString();

    ConfigField field;
    field.setRoot(presenter.root());
    field.set_path(path);
    QCOMPARE(field.holds(entered), unchanged);
    // Asking changes nothing.
    QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), before);
}

void TestConfigValues::numbersReadAtTheirPlaces_data()
{
    // The columns are the number typed, the number behind the display, the decimals shown, and
    // whether both read alike. Places of -1 mean no rounding, so the numbers are compared as they
    // are.
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("same");

    // 70 L in gallons, at two places: 18.49.
    QTest::newRow("converted, as shown") << 18.49 << 18.4920436 << 2 << true;
    QTest::newRow("converted, the next hundredth") << 18.5 << 18.4920436 << 2 << false;
    QTest::newRow("whole number for its decimals") << 1.0 << 1.0 << 3 << true;
    QTest::newRow("more places than shown") << 0.145 << 0.145037738 << 3 << true;
    // 0.145037738 lies just above 0.145 and shows as 0.15 at two places, though the row before
    // shows it as 0.145 at three.
    QTest::newRow("rounded up") << 0.15 << 0.145037738 << 2 << true;
    // 0.125 is exact in binary, so this is a true tie: it goes away from zero to 0.13, and 0.12 is
    // refused in the next row.
    QTest::newRow("half way") << 0.13 << 0.125 << 2 << true;
    QTest::newRow("below half way") << 0.12 << 0.125 << 2 << false;
    QTest::newRow("negative") << -3.25 << -3.2501 << 2 << true;
    // At two places -0.001 rounds to a zero with a minus sign, which must equal a typed 0.
    QTest::newRow("zero without sign") << 0.0 << -0.001 << 2 << true;
    QTest::newRow("no places, the same number") << 0.1 << 0.1 << -1 << true;
    QTest::newRow("no places, another number") << 0.1 << 0.1000001 << -1 << false;
    // A tie at whole numbers also goes up, 14.5 to 15, not to the even neighbour 14.
    QTest::newRow("whole places") << 15.0 << 14.5 << 0 << true;
    QTest::newRow("whole places, another") << 14.0 << 14.5 << 0 << false;
}

void TestConfigValues::numbersReadAtTheirPlaces()
{
    QFETCH(double, typed);
    QFETCH(double, shown);
    QFETCH(int, places);
    QFETCH(bool, same);
    const ConfigSchema schema;
    QCOMPARE(schema.sameNumber(typed, shown, places), same);
    // Repeated with the arguments exchanged, because the answer must not depend on which number
    // was typed.
    QCOMPARE(schema.sameNumber(shown, typed, places), same);
}

QTEST_GUILESS_MAIN(TestConfigValues)
#include "tst_configvalues.moc"
