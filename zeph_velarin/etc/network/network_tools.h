#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// One reply of a ping run: a plain reply, or one carrying an error.
struct PingReply {
    QString response;
    QString error;
};

struct PingRun {
    QList<PingReply> replies;
    QString summary;
};

/// The system's ping and route-trace programs, behind one interface so tests can stand in.
class NetworkTools {
public:
    virtual ~NetworkTools();
    /// `count` echo requests to `host`; nullopt when no ping program could be run.
    [[nodiscard]] virtual QCoro::Task<std::optional<PingRun>> ping(QString host, int count) = 0;
    /// The route trace's standard output; throws std::runtime_error when no trace program runs.
    [[nodiscard]] virtual QCoro::Task<QString> traceRoute(QString host) = 0;
};

/// `ping` of iputils and `traceroute` (or `tracepath`), run as child processes.
class SystemNetworkTools final : public NetworkTools {
public:
    QCoro::Task<std::optional<PingRun>> ping(QString host, int count) override;
    QCoro::Task<QString> traceRoute(QString host) override;

    /// Replies and summary from ping's output (with -O, so missing answers are lines too).
    [[nodiscard]] static PingRun parsePingOutput(const QString &output, int exitCode);
    /// A host name or address that cannot be taken for an option or anything else.
    [[nodiscard]] static bool isSafeHost(const QString &host);
};

} // namespace zeph
