#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_area_members.h"
#include "fake_service/routes_rtc.h"
#include "rtc_standin/room_server.h"
#include "fake_service/state_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <memory>

// Standalone service for `make run` and for tests that want it in a child process.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake_service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("In-memory stand-in for the Wendro service on loopback."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("HTTP port (0: any free port)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption webSocketPortOption(QStringLiteral("ws-port"), QStringLiteral("WebSocket port (0: any free port)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption stateOption(QStringLiteral("state"),
                                         QStringLiteral("File that keeps issued sessions and registered users between runs."),
                                         QStringLiteral("file"));
    parser.addOption(portOption);
    parser.addOption(webSocketPortOption);
    const QCommandLineOption rtcPortOption(QStringLiteral("rtc-port"), QStringLiteral("Port of the real-time room server (0: any free port)."),
                                           QStringLiteral("port"), QStringLiteral("0"));
    parser.addOption(stateOption);
    const QCommandLineOption membersOption(QStringLiteral("members"), QStringLiteral("Generated members added to the test area."),
                                           QStringLiteral("count"), QStringLiteral("0"));
    parser.addOption(membersOption);
    parser.addOption(rtcPortOption);
    parser.process(application);

    bool portOk = false;
    bool webSocketPortOk = false;
    bool rtcPortOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const uint webSocketPort = parser.value(webSocketPortOption).toUInt(&webSocketPortOk);
    const uint rtcPort = parser.value(rtcPortOption).toUInt(&rtcPortOk);
    QTextStream err(stderr);
    if (!portOk || !webSocketPortOk || !rtcPortOk || port > 65535 || webSocketPort > 65535 || rtcPort > 65535) {
        err << "fake_service: ports must be numbers from 0 to 65535\n";
        return 2;
    }

    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    fake_service::seedVoiceRooms(service);
    fake_service::seedProtectedVoiceChannel(service);
    fake_service::addGeneratedMembers(service, std::clamp(parser.value(membersOption).toInt(), 0, 1000000));
    std::unique_ptr<fake_service::StateFile> state;
    if (parser.isSet(stateOption)) {
        state = std::make_unique<fake_service::StateFile>(service, parser.value(stateOption));
    }
    if (!service.listen(static_cast<quint16>(port), static_cast<quint16>(webSocketPort))) {
        err << "fake_service: cannot listen on 127.0.0.1:" << port << " / " << webSocketPort << "\n";
        return 1;
    }
    // After the seeding: the voice members of every channel become simulated room members.
    const rtc_standin::RoomServer *rooms = fake_service::installRtcRoutes(service, static_cast<quint16>(rtcPort));
    if (rooms == nullptr) {
        err << "fake_service: cannot listen on 127.0.0.1:" << rtcPort << " for the room server\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "fake_service " << service.httpUrl().toString() << " " << service.webSocketUrl().toString() << " "
        << rooms->url().toString() << Qt::endl;
    return QCoreApplication::exec();
}
