#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_state.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

class AuthDataProvider;

/// Searches the ban list of one area by name and lifts bans. Searches carry a number; an
/// answer older than the newest search is dropped, so the list belongs to the text on screen.
class AreaSettingBannedBloc final : public bloc::Bloc<AreaSettingBannedEvent, AreaSettingBannedState> {
public:
    /// None: the request failed or its data was no list.
    using Search = std::function<QCoro::Task<std::optional<QList<User>>>(QString area, QString name)>;

    /// `identity`: read for each request.
    AreaSettingBannedBloc(QString area, AuthDataProvider &identity, QObject *parent = nullptr);
    /// `search` replaces the server request (benchmarks).
    AreaSettingBannedBloc(QString area, AuthDataProvider &identity, Search search, QObject *parent = nullptr);

    [[nodiscard]] QString uid() const;
    [[nodiscard]] QString signature() const;

    /// Lifts the ban of `target` in `area`; on success the list reloads with the current search
    /// text. False when the server refused or could not be reached.
    QCoro::Task<bool> onAreaBannedCannel(QString target, QString area);

    /// The server search.
    [[nodiscard]] static QCoro::Task<std::optional<QList<User>>> request(QString area, QString name, QString uid,
                                                                        QString signature);

private:
    QCoro::Task<> onAreaSettingBannedSearch(AreaSettingBannedSearch event, Emitter out);

    AuthDataProvider &m_identity;
    Search m_search;
    int m_sent = 0;
};

} // namespace zeph
