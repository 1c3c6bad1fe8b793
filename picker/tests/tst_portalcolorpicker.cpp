// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/PortalColorPicker.h"
#include "picker/ScreenColorPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>
#include <functional>
#include <limits>
#include <optional>

using tintaro::PortalColorPicker;
using tintaro::ScreenColorPicker;

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// A portal frontend that the test drives by hand: it says its version, takes PickColor calls and
// keeps them for the test to answer, and notes which requests were closed.
class FakePortal : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.member() == QLatin1String("Get")) {
            connection.send(version == 0 ? message.createErrorReply(QDBusError::InvalidArgs,
                                                                    "No such interface")
                                         : message.createReply(QVariant::fromValue(
                                               QDBusVariant(QVariant::fromValue(version)))));
        } else if (message.member() == QLatin1String("PickColor")) {
            calls << message;
            if (errorReply) {
                connection.send(message.createErrorReply(QDBusError::AccessDenied, "No"));
            } else if (answerCalls) {
                answer(message, connection);
            }
        } else if (message.member() == QLatin1String("Close")) {
            closed << message.path();
        }
        return true;
    }

    // The path of a call's request, by the portal's rule: sender without ':', '.' as '_'.
    static QString requestPath(const QDBusMessage &call) {
        const QString token = qdbus_cast<QVariantMap>(call.arguments().at(1))
                                  .value(QStringLiteral("handle_token"))
                                  .toString();
        QString sender = call.service().mid(1);
        sender.replace(u'.', u'_');
        return PortalPath + QStringLiteral("/request/") + sender + u'/' + token;
    }
    static void answer(const QDBusMessage &call, const QDBusConnection &connection) {
        connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(requestPath(call)))));
    }

    void reset() {
        version = 2;
        answerCalls = true;
        errorReply = false;
        calls.clear();
        closed.clear();
    }

    uint version = 2;
    bool answerCalls = true;
    bool errorReply = false;
    QList<QDBusMessage> calls;
    QStringList closed;
};

QVariant Structure(const std::function<void(QDBusArgument &)> &fill) {
    QDBusArgument argument;
    argument.beginStructure();
    fill(argument);
    argument.endStructure();
    return QVariant::fromValue(argument);
}

QVariant Rgb(double red, double green, double blue) {
    return Structure([=](QDBusArgument &a) { a << red << green << blue; });
}

QVariant Results(const QVariant &color) {
    QVariantMap results;
    if (color.isValid()) {
        results.insert(QStringLiteral("color"), color);
    }
    return QVariant::fromValue(results);
}

enum class Outcome { Picked, NothingPicked, Failed };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class tst_PortalColorPicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void answerGivesColourOrNothing_data();
    void answerGivesColourOrNothing();
    void noPickerFails_data();
    void noPickerFails();
    void secondPickWaitsForThePortalThenSupersedes();
    void responseOnEitherSideOfTheReply_data();
    void responseOnEitherSideOfTheReply();
    void withoutOwnPickerPortalFailureTurnsPickingOff_data();
    void withoutOwnPickerPortalFailureTurnsPickingOff();
    void portalThatStartsLaterIsUsed();

private:
    // Waits for the one outcome of the pick under way.
    Outcome awaitOutcome() const {
        const auto total = [this] {
            return picked->size() + nothing->size() + failed->size();
        };
        if (!QTest::qWaitFor([&] { return total() > 0; }, 5000)) {
            qFatal("the pick had no outcome");
        }
        if (total() != 1) {
            qFatal("the pick had more than one outcome");
        }
        return !picked->isEmpty()    ? Outcome::Picked
               : !nothing->isEmpty() ? Outcome::NothingPicked
                                     : Outcome::Failed;
    }
    // The PickColor calls the portal has had, once there are `count` of them.
    bool awaitCalls(qsizetype count) const {
        return QTest::qWaitFor([&] { return portal.calls.size() >= count; }, 5000);
    }
    void respond(const QString &path, const QVariantList &arguments) const {
        QDBusMessage response = QDBusMessage::createSignal(path, RequestInterface, "Response");
        response.setArguments(arguments);
        portalBus->send(response);
    }

    QTemporaryFile config;
    QProcess daemon;
    QString address;
    std::optional<QDBusConnection> clientBus;
    std::optional<QDBusConnection> portalBus;
    FakePortal portal;
    PortalColorPicker *picker = nullptr;
    QSignalSpy *picked = nullptr;
    QSignalSpy *nothing = nullptr;
    QSignalSpy *failed = nullptr;
};

// A bus of the test's own, so that no desktop's portal answers.
void tst_PortalColorPicker::initTestCase() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        QSKIP("dbus-daemon is not installed");
    }
    // No service directories: a call to a name nobody owns must fail, not start the desktop's
    // real portal.
    QVERIFY(config.open());
    config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                 "<auth>EXTERNAL</auth><policy context=\"default\">"
                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                 "<allow own=\"*\"/></policy></busconfig>");
    config.close();
    daemon.start(program, {"--config-file=" + config.fileName(), "--nofork", "--nosyslog",
                           "--print-address=1"});
    QVERIFY(daemon.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return daemon.canReadLine(); }, 10000));
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    // The session bus too, for what picks the way the window does.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    clientBus = QDBusConnection::connectToBus(address, QStringLiteral("client"));
    portalBus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
    QVERIFY(clientBus->isConnected() && portalBus->isConnected());
    QVERIFY(portalBus->registerVirtualObject(PortalPath, &portal, QDBusConnection::SubPath));
    QVERIFY(portalBus->registerService(PortalService));
}

void tst_PortalColorPicker::cleanupTestCase() {
    if (clientBus) {
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
    daemon.kill();
    daemon.waitForFinished();
}

void tst_PortalColorPicker::init() {
    portal.reset();
    picker = new PortalColorPicker(*clientBus);
    picked = new QSignalSpy(picker, &PortalColorPicker::picked);
    nothing = new QSignalSpy(picker, &PortalColorPicker::nothingPicked);
    failed = new QSignalSpy(picker, &PortalColorPicker::failed);
}

void tst_PortalColorPicker::cleanup() {
    delete picked;
    delete nothing;
    delete failed;
    delete picker;
}

void tst_PortalColorPicker::answerGivesColourOrNothing_data() {
    QTest::addColumn<QVariantList>("response");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QColor>("color");

    const auto row = [](const char *name, const QVariantList &response, Outcome outcome,
                        QColor color = {}) {
        QTest::newRow(name) << response << outcome << color;
    };
    // Halves round up: 127.5 and 229.5.
    row("colour", {0u, Results(Rgb(0.2, 0.5, 0.9))}, Outcome::Picked, QColor(0x33, 0x80, 0xE6));
    row("ends of the range", {0u, Results(Rgb(0.0, 1.0, 1.0))}, Outcome::Picked,
        QColor(0, 255, 255));
    row("cancelled", {1u, Results({})}, Outcome::NothingPicked);
    row("cannot pick", {2u, Results({})}, Outcome::Failed);
    row("unknown response", {3u, Results(Rgb(0, 0, 0))}, Outcome::NothingPicked);
    row("no colour", {0u, Results({})}, Outcome::NothingPicked);
    row("colour as text", {0u, Results(QStringLiteral("#FF0000"))}, Outcome::NothingPicked);
    row("two channels", {0u, Results(Structure([](QDBusArgument &a) { a << 0.5 << 0.5; }))},
        Outcome::NothingPicked);
    row("whole numbers", {0u, Results(Structure([](QDBusArgument &a) { a << 1 << 0 << 0; }))},
        Outcome::NothingPicked);
    row("above 1", {0u, Results(Rgb(1.5, 0, 0))}, Outcome::NothingPicked);
    row("below 0", {0u, Results(Rgb(0, -0.01, 0))}, Outcome::NothingPicked);
    row("NaN", {0u, Results(Rgb(0, 0, std::numeric_limits<double>::quiet_NaN()))},
        Outcome::NothingPicked);
    row("infinity", {0u, Results(Rgb(std::numeric_limits<double>::infinity(), 0, 0))},
        Outcome::NothingPicked);
    row("signed response", {0, Results(Rgb(0.2, 0.5, 0.9))}, Outcome::NothingPicked);
    row("results not a map", {0u, QStringLiteral("color")}, Outcome::NothingPicked);
    row("response alone", {0u}, Outcome::NothingPicked);
}

// Each answer ends the request: after it, a new pick is taken.
void tst_PortalColorPicker::answerGivesColourOrNothing() {
    QFETCH(QVariantList, response);
    QFETCH(Outcome, outcome);

    QVERIFY(picker->pick(QStringLiteral("x11:4a0001f")));
    QVERIFY(awaitCalls(1));
    const QDBusMessage call = portal.calls.at(0);
    QCOMPARE(call.arguments().at(0).toString(), "x11:4a0001f");
    QTRY_VERIFY(!picker->isWaitingForPortal());
    respond(FakePortal::requestPath(call), response);

    QCOMPARE(awaitOutcome(), outcome);
    if (outcome == Outcome::Picked) {
        QFETCH(QColor, color);
        QCOMPARE(picked->at(0).at(0).value<QColor>(), color);
    }
    QVERIFY(picker->pick(QString()));
    QVERIFY(awaitCalls(2));
    QVERIFY(portal.closed.isEmpty());
}

void tst_PortalColorPicker::noPickerFails_data() {
    QTest::addColumn<QString>("why");
    QTest::newRow("no portal on the bus") << "no portal";
    QTest::newRow("no Screenshot interface") << "no interface";
    QTest::newRow("version 1, without PickColor") << "version 1";
    QTest::newRow("PickColor refused") << "error reply";
}

void tst_PortalColorPicker::noPickerFails() {
    QFETCH(QString, why);
    if (why == "no portal") {
        QVERIFY(portalBus->unregisterService(PortalService));
    }
    portal.version = why == "no interface" ? 0 : why == "version 1" ? 1 : 2;
    portal.errorReply = why == "error reply";

    QVERIFY(picker->pick(QString()));
    const Outcome result = awaitOutcome();
    if (why == "no portal") {
        QVERIFY(portalBus->registerService(PortalService));
    }
    QCOMPARE(result, Outcome::Failed);
    QCOMPARE(portal.calls.size(), why == "error reply" ? 1 : 0);
}

// While the portal has not taken a request, another is not sent; once it has, a new pick means
// the user is back, so the open request is closed, its late answer ignored, and the new one is
// the one that counts.
void tst_PortalColorPicker::secondPickWaitsForThePortalThenSupersedes() {
    portal.answerCalls = false;
    QVERIFY(picker->pick(QString()));
    QVERIFY(awaitCalls(1));
    QVERIFY(picker->isWaitingForPortal());
    QVERIFY(!picker->pick(QString()));
    QTest::qWait(50);
    QCOMPARE(portal.calls.size(), 1);

    const QDBusMessage first = portal.calls.at(0);
    FakePortal::answer(first, *portalBus);
    QTRY_VERIFY(!picker->isWaitingForPortal());

    // The portal never sends its Response; the user picks again.
    portal.answerCalls = true;
    QVERIFY(picker->pick(QString()));
    QVERIFY(awaitCalls(2));
    const QDBusMessage second = portal.calls.at(1);
    QVERIFY(FakePortal::requestPath(second) != FakePortal::requestPath(first));
    QTRY_COMPARE(portal.closed, QStringList{FakePortal::requestPath(first)});
    QTRY_VERIFY(!picker->isWaitingForPortal());

    respond(FakePortal::requestPath(first), {0u, Results(Rgb(1, 0, 0))});
    respond(FakePortal::requestPath(second), {0u, Results(Rgb(0, 0, 1))});
    QCOMPARE(awaitOutcome(), Outcome::Picked);
    QCOMPARE(picked->at(0).at(0).value<QColor>(), QColor(0, 0, 255));
}

void tst_PortalColorPicker::responseOnEitherSideOfTheReply_data() {
    QTest::addColumn<bool>("responseFirst");
    QTest::newRow("Response before the reply") << true;
    QTest::newRow("Response after the reply") << false;
}

// The portal API allows either order. Whichever it is, the pick ends with the Response: what
// comes after it for that request, a late reply or a second Response, changes nothing, and the
// next pick has nothing to close. A Response on another request's path never counts.
void tst_PortalColorPicker::responseOnEitherSideOfTheReply() {
    QFETCH(bool, responseFirst);
    portal.answerCalls = false;
    QVERIFY(picker->pick(QString()));
    QVERIFY(awaitCalls(1));
    const QDBusMessage call = portal.calls.at(0);
    const QString path = FakePortal::requestPath(call);
    respond(path + "0", {0u, Results(Rgb(0, 1, 0))});
    if (responseFirst) {
        respond(path, {0u, Results(Rgb(1, 0, 0))});
        FakePortal::answer(call, *portalBus);
    } else {
        FakePortal::answer(call, *portalBus);
        QTRY_VERIFY(!picker->isWaitingForPortal());
        respond(path, {0u, Results(Rgb(1, 0, 0))});
    }
    QCOMPARE(awaitOutcome(), Outcome::Picked);
    QCOMPARE(picked->at(0).at(0).value<QColor>(), QColor(255, 0, 0));

    respond(path, {0u, Results(Rgb(0, 0, 1))});
    QTest::qWait(100);
    QCOMPARE(picked->size(), 1);
    QVERIFY(!picker->isWaitingForPortal());

    portal.answerCalls = true;
    QVERIFY(picker->pick(QString()));
    QVERIFY(awaitCalls(2));
    QTRY_VERIFY(!picker->isWaitingForPortal());
    respond(FakePortal::requestPath(portal.calls.at(1)), {0u, Results(Rgb(0, 0, 1))});
    QTRY_COMPARE(picked->size(), 2);
    QCOMPARE(picked->at(1).at(0).value<QColor>(), QColor(0, 0, 255));
    QVERIFY(portal.closed.isEmpty());
    QCOMPARE(nothing->size() + failed->size(), 0);
}

void tst_PortalColorPicker::withoutOwnPickerPortalFailureTurnsPickingOff_data() {
    QTest::addColumn<QString>("portalState");
    QTest::addColumn<bool>("available");
    QTest::newRow("no portal") << "none" << false;
    QTest::newRow("portal without PickColor") << "version 1" << false;
    QTest::newRow("portal that cannot pick") << "cannot" << false;
    QTest::newRow("user cancels") << "cancel" << true;
}

// As on Wayland: when the portal cannot pick, nothing else can, and picking is turned off.
void tst_PortalColorPicker::withoutOwnPickerPortalFailureTurnsPickingOff() {
    QFETCH(QString, portalState);
    QFETCH(bool, available);
    if (portalState == "none") {
        QVERIFY(portalBus->unregisterService(PortalService));
    }
    const auto reRegister = qScopeGuard([&] {
        if (portalState == "none") {
            portalBus->registerService(PortalService);
        }
    });
    portal.version = portalState == "version 1" ? 1 : 2;

    QWidget window;
    auto *screenPicker = new ScreenColorPicker(&window, ScreenColorPicker::Fallback::None);
    QSignalSpy changed(screenPicker, &ScreenColorPicker::availabilityChanged);
    // A menu's look at the bus does not start anything, sees a missing portal or one without
    // PickColor, and does not wait for the bus's answer.
    screenPicker->checkAvailability();
    QVERIFY(screenPicker->isAvailable());
    const bool seenMissing = portalState == "none" || portalState == "version 1";
    if (seenMissing) {
        QTRY_VERIFY(!screenPicker->isAvailable());
    } else {
        QTest::qWait(100);
        QVERIFY(screenPicker->isAvailable());
    }
    QCOMPARE(portal.calls.size(), 0);
    if (!seenMissing) {
        QVERIFY(screenPicker->pick());
        QVERIFY(awaitCalls(1));
        respond(FakePortal::requestPath(portal.calls.at(0)),
                {portalState == "cannot" ? 2u : 1u, Results({})});
        if (available) {
            QTest::qWait(100);
        }
    }
    QTRY_COMPARE(changed.size(), available ? 0 : 1);
    QCOMPARE(screenPicker->isAvailable(), available);
    QCOMPARE(screenPicker->pick(), available);
    QVERIFY(!ScreenColorPicker::unavailableReason().isEmpty());
}

// Picking turned off for want of a portal comes back on when a later look finds one.
void tst_PortalColorPicker::portalThatStartsLaterIsUsed() {
    QVERIFY(portalBus->unregisterService(PortalService));
    const auto reRegister = qScopeGuard([&] { portalBus->registerService(PortalService); });
    QWidget window;
    auto *screenPicker = new ScreenColorPicker(&window, ScreenColorPicker::Fallback::None);
    QSignalSpy changed(screenPicker, &ScreenColorPicker::availabilityChanged);
    screenPicker->checkAvailability();
    QTRY_COMPARE(changed.size(), 1);
    QVERIFY(!screenPicker->pick());

    QVERIFY(portalBus->registerService(PortalService));
    screenPicker->checkAvailability();
    QTRY_COMPARE(changed.size(), 2);
    QVERIFY(screenPicker->isAvailable());
    QVERIFY(screenPicker->pick());
    QVERIFY(awaitCalls(1));
}

QTEST_MAIN(tst_PortalColorPicker)
#include "tst_portalcolorpicker.moc"
