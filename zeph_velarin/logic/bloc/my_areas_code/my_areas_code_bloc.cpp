#include "logic/bloc/my_areas_code/my_areas_code_bloc.h"

#include "app_api/area_service.h"
#include "app_api/my_areas_service.h"
#include "json_qt/json_qt.h"
#include "service/account/auth_data_provider.h"

#include <QPointer>

namespace zeph {

namespace {

// The found area, or none when the answer is no map or one of its four texts is missing.
AreaVisitedItemPtr foundArea(const app_api::ApiResponse &answer)
{
    if (!answer.data || !answer.data->is_object()) {
        return nullptr;
    }
    const json_qt::Json &area = *answer.data;
    QString texts[4];
    const char *const keys[4] = {"id", "name", "avatar", "banner"};
    for (int i = 0; i < 4; ++i) {
        const auto it = area.find(keys[i]);
        if (it == area.end() || !it->is_string()) {
            return nullptr;
        }
        texts[i] = QString::fromStdString(it->get<std::string>());
    }
    return std::make_shared<const AreaVisitedItem>(AreaVisitedItem{texts[0], texts[1], texts[2], texts[3]});
}

} // namespace

MyAreasCodeState MyAreasCodeState::copyWith(const Changes &changes) const
{
    MyAreasCodeState next = *this;
    if (changes.areaSearchCode) {
        next.areaSearchCode = *changes.areaSearchCode;
    }
    if (changes.isCodeSearching) {
        next.isCodeSearching = *changes.isCodeSearching;
    }
    if (changes.findingMyAreasLoading) {
        next.findingMyAreasLoading = *changes.findingMyAreasLoading;
    }
    if (changes.isSettingAreaFindItem) {
        next.areaFindItem = changes.areaFindItem;
    }
    return next;
}

bool MyAreasCodeState::showsNotFound() const
{
    return !findingMyAreasLoading && isCodeSearching && !areaFindItem && areaSearchCode && !areaSearchCode->isEmpty();
}

AreaVisitedItemPtr MyAreasCodeState::shownArea() const
{
    return showsNotFound() || findingMyAreasLoading ? nullptr : areaFindItem;
}

MyAreasCodeBloc::MyAreasCodeBloc(AuthDataProvider &auth, QObject *parent)
    : Bloc(MyAreasCodeState{}, parent)
    , m_auth(auth)
{
    on<MyAreaCodeFindById>(&MyAreasCodeBloc::onFind);
}

QCoro::Task<> MyAreasCodeBloc::onFind(MyAreaCodeFindById event, Emitter out)
{
    const QString code = event.id;
    if (code.isEmpty()) {
        out(state().copyWith({.areaSearchCode = QString(), .isCodeSearching = false, .isSettingAreaFindItem = true}));
        co_return;
    }
    const quint64 lookup = ++m_lookups;
    out(state().copyWith({.areaSearchCode = code, .findingMyAreasLoading = true}));
    AreaVisitedItemPtr found;
    if (lookedUp(code)) {
        QPointer<MyAreasCodeBloc> self(this);
        auto call = app_api::MyAreasService().findAreaById(code, m_auth.uid(), m_auth.signature());
        const app_api::ApiResponse answer = co_await std::move(call);
        if (!self || out.isDone()) {
            co_return;
        }
        // The latest lookup wins: a newer one started meanwhile publishes the result.
        if (lookup != m_lookups) {
            co_return;
        }
        found = foundArea(answer);
        // Cleared while the answer was on its way: only the indicator goes.
        if (state().areaSearchCode != code) {
            out(state().copyWith({.findingMyAreasLoading = false}));
            co_return;
        }
    }
    out(state().copyWith(
        {.isCodeSearching = true, .findingMyAreasLoading = false, .areaFindItem = found, .isSettingAreaFindItem = true}));
}

QCoro::Task<bool> MyAreasCodeBloc::onMyAreasCodeJoinArea(QString areaId)
{
    const QString uid = m_auth.uid();
    const QString signature = m_auth.signature();
    auto entering = app_api::AreaService().enter(areaId, false, uid, signature);
    const app_api::ApiResponse entered = co_await std::move(entering);
    if (!entered.status) {
        co_return false;
    }
    auto joining = app_api::AreaService().join(areaId, uid, signature);
    const app_api::ApiResponse joined = co_await std::move(joining);
    co_return joined.status;
}

} // namespace zeph
