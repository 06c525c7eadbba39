#pragma once

#include "bloc/bloc.h"

#include <QString>

#include <variant>

namespace zeph {

enum class VersionStatus { initial, fetching, latest, outdated, error, unknown };

[[nodiscard]] QString toString(VersionStatus status);

/// Where the start-up version check stands.
struct VersionState {
    VersionStatus status = VersionStatus::unknown;
    QString version;
    qint64 versionNumber = 0;
    QString commit;
    int fetchCount = 0;
    QString downloadUrl;
    /// The package digest the update service announced with `downloadUrl` (hex SHA-256).
    QString packageSha256;
    QString errorHint;

    /// Only these fields tell states apart, so an error shows once however its hint reads.
    friend bool operator==(const VersionState &a, const VersionState &b)
    {
        return a.status == b.status && a.fetchCount == b.fetchCount && a.version == b.version && a.commit == b.commit;
    }
};

struct VersionInitialRequest {};
struct VersionCheckUpdateRequest {};
struct VersionCheckUpdateDone {
    bool outdated = false;
    QString url;
    QString sha256;
};
struct VersionCheckError {
    QString hint;
};
using VersionEvent = std::variant<VersionInitialRequest, VersionCheckUpdateRequest, VersionCheckUpdateDone, VersionCheckError>;

/// Asks the update service whether this version may run, retrying every 3 s until it gets an
/// answer; a current version opens the sign-in's version gate.
class VersionBloc final : public bloc::Bloc<VersionEvent, VersionState> {
public:
    explicit VersionBloc(QObject *parent = nullptr);

private:
    void onInitial(VersionInitialRequest event, Emitter out);
    QCoro::Task<> onCheck(VersionCheckUpdateRequest event, Emitter out);
    void onDone(VersionCheckUpdateDone event, Emitter out);
    QCoro::Task<> onError(VersionCheckError event, Emitter out);
};

} // namespace zeph
