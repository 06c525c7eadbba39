#include "rtc_standin/room_server.h"

namespace rtc_standin {

struct RoomServer::Private {
    quint16 port = 0;
};

RoomServer::RoomServer(QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {}
RoomServer::~RoomServer() = default;
bool RoomServer::listen(quint16) { return false; }
quint16 RoomServer::port() const { return d->port; }
QUrl RoomServer::url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(d->port)); }
QString RoomServer::issueSignature(int, const QString &, const QString &) { return {}; }
void RoomServer::addSimulatedMember(const QString &, const QString &) {}
void RoomServer::removeSimulatedMember(const QString &, const QString &) {}
void RoomServer::setSpeaking(const QString &, const QString &, bool) {}
void RoomServer::sendCustom(const QString &, const QString &, int, const QString &) {}
void RoomServer::setExtraDelay(int) {}
void RoomServer::refuseNextJoin(int) {}
void RoomServer::dropConnections(const QString &) {}
QStringList RoomServer::members(const QString &) const { return {}; }
Json RoomServer::roomState(const QString &room) const { return Json{{"room", room.toStdString()}, {"members", Json::array()}}; }
QStringList RoomServer::rooms() const { return {}; }
void RoomServer::handleControlFrame(int, const QByteArray &) {}

} // namespace rtc_standin
