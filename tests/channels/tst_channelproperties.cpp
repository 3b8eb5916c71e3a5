/*
 * Pins down how a channel's properties behave as a value: their defaults, equality, access through
 * the meta-object, JSON form and use inside a QVariant map. Most tests start from one filled-in
 * sample, change a field or two and compare. The last test fixes the numbers and names of the
 * shared channel roles, which models and their views must agree on.
 */
#include "channelproperties.h"
#include "channelroles.h"

#include <cmath>

#include <QAssociativeIterable>
#include <QMetaProperty>
#include <QtTest>

class TestChannelProperties : public QObject
{
    Q_OBJECT

private:
    // Returns a new object on each call, so tests may alter theirs freely. Values such as 1
    // decimal place and no interpolation differ from the defaults 3 and true, which exposes a
    // field lost on the way.
    static ChannelProperties sample()
    {
        ChannelProperties p;
        p.name = QStringLiteral("Oil Temperature");
        p.abbreviation = QStringLiteral("EOT");
        p.units = QStringLiteral("°C");
        p.color = QColor(0x12, 0x34, 0x56);
        p.quantity = QStringLiteral("Temperature");
        p.category = QStringLiteral("Temperatures");
        p.decPlaces = 1;
        p.displayMin = -40;
        p.displayMax = 160;
        p.warningMin = 0;
        p.warningMax = 130.5;
        p.interpolate = false;
        p.variableName = QStringLiteral("oil_temp");
        return p;
    }

private slots:
    void defaults()
    {
        const ChannelProperties p;
        // This default belongs to a newly made object; reading JSON without a usable number gives
        // 0 instead, as fromEmptyJson() shows.
        QCOMPARE(p.decPlaces, 3);
        QVERIFY(p.interpolate);
        QVERIFY(!p.color.isValid());
        QCOMPARE(p.displayMin, 0.0);
        QCOMPARE(p.warningMax, 0.0);
        QVERIFY(p.name.isEmpty() && p.units.isEmpty() && p.variableName.isEmpty());
    }

    void equalityIgnoresVariableNameButNotNaN()
    {
        ChannelProperties a = sample();
        ChannelProperties b = sample();
        b.variableName = QStringLiteral("other");
        QVERIFY(a == b);
        b.color = Qt::red;
        QVERIFY(a != b);

        ChannelProperties nan = sample();
        // NaN never equals itself, so even an exact copy compares as different. Code that looks
        // for changes with == will see one each time.
        nan.displayMin = std::nan("");
        const ChannelProperties copy = nan;
        QVERIFY(!(nan == copy));
        // QVariant compares through the type's own operator==, so the NaN rule carries over.
        QVERIFY(QVariant::fromValue(nan) != QVariant::fromValue(copy));
        // The assignment inside undoes the red colour and other name given to b above.
        QVERIFY(QVariant::fromValue(a) == QVariant::fromValue(b = sample()));
    }

    void gadgetPropertiesAndSetters()
    {
        const QMetaObject &mo = ChannelProperties::staticMetaObject;
        // Indexes follow the order of declaration, so inserting or moving a property shifts the
        // ones after it and breaks the lookups below.
        QCOMPARE(mo.propertyCount(), 13);
        QCOMPARE(mo.property(0).name(), "name");
        QCOMPARE(mo.property(3).name(), "color");
        QCOMPARE(mo.property(12).name(), "variableName");

        ChannelProperties p;
        QVERIFY(mo.property(mo.indexOfProperty("decPlaces")).writeOnGadget(&p, 7));
        QCOMPARE(p.decPlaces, 7);
        // The signature must be in normalized form, "QString" and not "const QString &", or the
        // lookup returns -1.
        const int setter = mo.indexOfMethod("set_units(QString)");
        QVERIFY(setter >= 0);
        QVERIFY(mo.method(setter).invokeOnGadget(&p, Q_ARG(QString, QStringLiteral("bar"))));
        QCOMPARE(p.units, QStringLiteral("bar"));
        QVERIFY(mo.indexOfMethod("set_interpolate(bool)") >= 0);
    }

    void jsonRoundTrip()
    {
        const ChannelProperties source = sample();
        const QJsonObject json = source.toJson();
        // The 13 properties less variableName, which is not written.
        QCOMPARE(json.size(), 12);
        QVERIFY(!json.contains(QLatin1String("variableName")));
        QCOMPARE(json.value(QLatin1String("color")).toString(), QStringLiteral("#123456"));
        QCOMPARE(json.value(QLatin1String("warningMax")).toDouble(), 130.5);

        ChannelProperties target;
        // Set to something other than the sample's #123456 to show that fromJson() leaves the
        // colour alone, although toJson() writes it.
        target.color = Qt::green;
        target.variableName = QStringLiteral("kept");
        target.fromJson(json);
        QCOMPARE(target.color, QColor(Qt::green));
        QCOMPARE(target.variableName, QStringLiteral("kept"));
        // Copied by hand so the comparison can cover the fields that were read; equality skips the
        // differing variableName.
        target.color = source.color;
        QVERIFY(target == source);
    }

    void fromEmptyJson()
    {
        ChannelProperties p = sample();
        // A string where a number belongs reads as 0, just as an absent displayMax does. Absent
        // texts become empty and absent interpolate becomes true, replacing the sample's false,
        // while colour and variableName keep their old values.
        p.fromJson(QJsonObject { { QStringLiteral("decPlaces"), QStringLiteral("two") } });
        QVERIFY(p.name.isEmpty() && p.category.isEmpty());
        QCOMPARE(p.decPlaces, 0);
        QCOMPARE(p.displayMax, 0.0);
        QVERIFY(p.interpolate);
        QCOMPARE(p.color, sample().color);
        QCOMPARE(p.variableName, QStringLiteral("oil_temp"));
    }

    void mapMetaType()
    {
        // Lookup by name works only once the alias itself is registered, since the type's own name
        // may be spelled differently.
        const QMetaType byName = QMetaType::fromName("ChannelIdToProperties");
        QVERIFY(byName.isValid());
        QCOMPARE(byName, QMetaType::fromType<ChannelIdToProperties>());
        QCOMPARE(QMetaType::fromName(QMetaType::fromType<ChannelIdToProperties>().name()), byName);
        QVERIFY(!byName.hasRegisteredDebugStreamOperator());
        QVERIFY(!QMetaType::fromType<ChannelProperties>().hasRegisteredDebugStreamOperator());

        ChannelIdToProperties map;
        // Inserted as 20, then 10, so the ascending keys checked below prove that the map orders
        // by id and not by insertion.
        map.insert(TavrelId(0x01000000u | 20), sample());
        map.insert(TavrelId(0x01000000u | 10), ChannelProperties());
        QVariant variant = QVariant::fromValue(map);
        QCOMPARE(variant, QVariant::fromValue(map));

        QVERIFY(variant.canConvert<QAssociativeIterable>());
        const QAssociativeIterable iterable = variant.value<QAssociativeIterable>();
        QCOMPARE(iterable.size(), 2);
        QList<quint32> keys;
        for (auto it = iterable.begin(); it != iterable.end(); ++it)
            keys.append(it.key().value<TavrelId>().raw());
        QCOMPARE(keys, (QList<quint32> { 0x01000000u | 10, 0x01000000u | 20 }));

        // A view works on the map stored inside the variant, so setValue() changes the variant
        // itself; value() above gave an iterable for reading.
        QVERIFY(variant.canView<QAssociativeIterable>());
        QAssociativeIterable view = variant.view<QAssociativeIterable>();
        ChannelProperties changed = sample();
        changed.name = QStringLiteral("Changed");
        view.setValue(QVariant::fromValue(TavrelId(0x01000000u | 10)),
                      QVariant::fromValue(changed));
        QCOMPARE(variant.value<ChannelIdToProperties>().value(TavrelId(0x01000000u | 10)).name,
                 QStringLiteral("Changed"));
    }

    void roleTable()
    {
        const QHash<int, QByteArray> roles = channelRoleNames();
        QCOMPARE(roles.size(), 28);
        // 256 is Qt::UserRole. 256 to 283 is 28 numbers, so together with the size check this
        // allows neither gaps nor extras.
        for (int role = 256; role <= 283; ++role)
            QVERIFY2(roles.contains(role), qPrintable(QString::number(role)));
        // Must stay free, because the preferences list uses 284 for availableUnits.
        QVERIFY(!roles.contains(284));
        QCOMPARE(roles.value(256), QByteArray("channelId"));
        QCOMPARE(roles.value(265), QByteArray("units"));
        QCOMPARE(roles.value(271), QByteArray("isPersistent"));
        QCOMPARE(roles.value(281), QByteArray("enumerationText"));
        QCOMPARE(roles.value(282), QByteArray("accessLevel"));
        QCOMPARE(roles.value(283), QByteArray("isUser"));
    }
};

// QColor is a plain value type, so these tests need no QGuiApplication.
QTEST_GUILESS_MAIN(TestChannelProperties)
#include "tst_channelproperties.moc"
