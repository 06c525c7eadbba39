#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_state.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

class AuthDataProvider;

/// Searches the members of one area by name and role ids on the server. Searches and
/// refreshes overlap; each carries a number, and an answer older than the newest request is
/// dropped, so the list always belongs to the filter on screen. A failed request keeps the list.
class AreaSettingMemberBloc final : public bloc::Bloc<AreaSettingMemberEvent, AreaSettingMemberState> {
public:
    /// None: the request failed or its data was no list of members.
    using Search = std::function<QCoro::Task<std::optional<QList<Member>>>(QString areaId, QStringList roles, QString name)>;

    /// `identity`: read once, its uid and signature go with every request.
    AreaSettingMemberBloc(QString areaId, AuthDataProvider &identity, QObject *parent = nullptr);
    /// `search` replaces the server request (benchmarks).
    AreaSettingMemberBloc(QString areaId, Search search, QObject *parent = nullptr);

    /// Requests started so far.
    [[nodiscard]] int requestsStarted() const { return m_sent; }
    /// Answers dropped because a newer request had been sent.
    [[nodiscard]] int staleAnswersDropped() const { return m_dropped; }

    /// The server request.
    [[nodiscard]] static QCoro::Task<std::optional<QList<Member>>> request(QString areaId, QStringList roles, QString name,
                                                                          QString uid, QString signature);

private:
    QCoro::Task<> onSearch(AreaSettingMemberSearch event, Emitter out);
    QCoro::Task<> onRefresh(AreaSettingMemberRefresh event, Emitter out);
    QCoro::Task<> fetch(QStringList roles, QString name, Emitter out);

    Search m_search;
    int m_sent = 0;
    int m_dropped = 0;
};

} // namespace zeph
