#include "logic/bloc/setting/setting_bloc.h"
#include "logic/bloc/setting/setting_member_panel_flag.h"

#include "data/data/account/settings_provider.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "logic/app_window/app_window_service.h"

#include <QPointer>

namespace zeph {

SettingBloc::SettingBloc(AuthDataProvider &identity, SettingsProvider &settings, QObject *parent)
    : Hydrated(SettingState{}, parent)
    , m_identity(&identity)
    , m_settings(&settings)
{
    on<SettingInitial>(&SettingBloc::onInitial);
    on<SettingAutoStart>(&SettingBloc::onAutoStart);
    on<SettingMinimizeWhenExit>(&SettingBloc::onMinimizeWhenExit);
    on<SettingSwitchPopupMemberView>(&SettingBloc::onSwitchPopupMemberView);
    try {
        hydrate();
    } catch (...) {
        // No store: the defaults hold for this run.
        addError(std::current_exception());
    }
    mirror(state());
}

QString SettingBloc::storageId() const
{
    return m_identity->uid();
}

std::optional<SettingBloc::Json> SettingBloc::toJson(const SettingState &state) const
{
    m_memberViewCache[m_identity->uid()] = state.isPopupMemberView;
    Json cache = Json::object();
    for (auto it = m_memberViewCache.cbegin(); it != m_memberViewCache.cend(); ++it) {
        cache[it.key().toStdString()] = it.value();
    }
    return Json{{"autoStart", state.autoStart}, {"minimizeWhenExit", state.minimizeWhenExit}, {"popupMemberViewCache", cache}};
}

std::optional<SettingState> SettingBloc::fromJson(const Json &json) const
{
    // Any part of another type makes the whole document unreadable: the defaults apply.
    if (!json.is_object() || !json.contains("popupMemberViewCache") || !json["popupMemberViewCache"].is_object()) {
        return std::nullopt;
    }
    const auto flag = [&](const char *key, bool fallback) -> std::optional<bool> {
        if (!json.contains(key)) {
            return fallback;
        }
        return json[key].is_boolean() ? std::optional(json[key].get<bool>()) : std::nullopt;
    };
    const std::optional<bool> minimize = flag("minimizeWhenExit", true);
    const std::optional<bool> autoStart = flag("autoStart", false);
    if (!minimize || !autoStart) {
        return std::nullopt;
    }
    QMap<QString, bool> cache;
    for (const auto &[key, value] : json["popupMemberViewCache"].items()) {
        if (!value.is_boolean()) {
            return std::nullopt;
        }
        cache.insert(QString::fromStdString(key), value.get<bool>());
    }
    m_memberViewCache = cache;
    return SettingState{*autoStart, *minimize, cache.value(m_identity->uid(), true)};
}

void SettingBloc::mirror(const SettingState &state)
{
    AppWindowService::instance().setMinimizeWhenExit(state.minimizeWhenExit);
    m_settings->setMemberPanelShown(state.isPopupMemberView);
}

QCoro::Task<> SettingBloc::onInitial(SettingInitial, Emitter out)
{
    try {
        auto asking = m_settings->autoStart();
        const bool registered = co_await std::move(asking);
        if (out.isDone()) {
            co_return;
        }
        SettingState next = state();
        next.autoStart = registered;
        out(next);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("start at login state"));
    }
}

QCoro::Task<> SettingBloc::onAutoStart(SettingAutoStart event, Emitter out)
{
    const bool before = state().autoStart;
    SettingState next = state();
    next.autoStart = event.value;
    out(next);
    SettingsProvider *settings = m_settings;
    bool failed = false;
    try {
        auto changing = settings->setAutoStart(event.value);
        co_await std::move(changing);
    } catch (...) {
        failed = true;
        ErrorService::error(std::current_exception(), QStringLiteral("start at login change"));
    }
    if (!failed || out.isDone()) {
        co_return;
    }
    // The registration did not change: the switch shows what the system still has.
    ToastService::error(QStringLiteral("开机自动启动设置失败"));
    SettingState back = state();
    back.autoStart = before;
    out(back);
}

void SettingBloc::onMinimizeWhenExit(SettingMinimizeWhenExit event, Emitter out)
{
    AppWindowService::instance().setMinimizeWhenExit(event.value);
    SettingState next = state();
    next.minimizeWhenExit = event.value;
    out(next);
}

void SettingBloc::onSwitchPopupMemberView(SettingSwitchPopupMemberView event, Emitter out)
{
    m_settings->setMemberPanelShown(event.value);
    SettingState next = state();
    next.isPopupMemberView = event.value;
    out(next);
}

SettingHolder::SettingHolder(AuthDataProvider &identity, SettingsProvider &settings, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new SettingBloc(identity, settings, this))
{
    auto last = std::make_shared<bool>(m_bloc->state().isPopupMemberView);
    connect(m_bloc, &bloc::BlocBase::stateChanged, this, [this, last] {
        const bool shown = m_bloc->state().isPopupMemberView;
        if (shown != *last) {
            *last = shown;
            Q_EMIT popupMemberViewChanged(shown);
        }
    });
}

void SettingHolder::start()
{
    m_bloc->add(SettingInitial{});
}

void SettingHolder::close()
{
    m_bloc->close();
}

bool SettingHolder::isPopupMemberView() const
{
    return m_bloc->state().isPopupMemberView;
}

void SettingHolder::setPopupMemberView(bool shown)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(SettingSwitchPopupMemberView{shown});
    }
}

bool SettingHolder::popupMemberViewOf(MainBlocsProvider *tree)
{
    auto *setting = tree != nullptr ? tree->holderAs<SettingHolder>(MainHolderRow::setting) : nullptr;
    return setting != nullptr && setting->isPopupMemberView();
}

void SettingHolder::install(MainHolderSlots &holderSlots, SettingsProvider &settings)
{
    holderSlots.fill(MainHolderRow::setting, [&settings](QObject *parent, const QString &) -> MainHolder * {
        auto *tree = qobject_cast<MainBlocsProvider *>(parent);
        if (tree == nullptr) {
            return nullptr;
        }
        auto *holder = new SettingHolder(tree->session().identity(), settings, parent);
        // The window's holder keeps the member panel flag from now on.
        if (auto *flag = qobject_cast<SettingMemberPanelFlag *>(tree->holderSlots().memberPanel.data())) {
            flag->attach(holder);
        }
        return holder;
    });
}

} // namespace zeph
