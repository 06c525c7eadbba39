#include "logic/bloc/setting/notification_setting_bloc.h"

#include "logic/provider/main_holder_slots.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>

#include <cmath>

namespace zeph {

double clampNotificationVolume(double volume)
{
    if (!std::isfinite(volume)) {
        return NotificationDataProvider::kDefaultVolume;
    }
    return std::clamp(volume, 0.0, 1.0);
}

NotificationSettingBloc::NotificationSettingBloc(NotificationDataProvider &provider, QObject *parent)
    : Bloc(NotificationSettingState{}, parent)
    , m_provider(provider)
{
    on<NotificationSettingInitialRequest>(&NotificationSettingBloc::onInitial);
    on<NotificationSettingUpdateRequest>(&NotificationSettingBloc::onUpdate);
    // Moves are handled at once (nothing of theirs waits), so none is dropped behind a release
    // being written, and the release always writes the value it carries.
    on<NotificationSettingUpdateNotificationVolume>(&NotificationSettingBloc::onVolume);
    add(NotificationSettingInitialRequest{});
}

NotificationSettingState NotificationSettingBloc::fromProvider(double volume) const
{
    NotificationSettingState next;
    for (UpdateSettingType type : NotificationDataProvider::kTypes) {
        next.switches[std::size_t(type)] = m_provider.isOn(type);
    }
    next.notificationVolume = volume;
    return next;
}

QCoro::Task<> NotificationSettingBloc::ensureLoaded(Emitter out)
{
    QPointer<NotificationSettingBloc> self(this);
    if (m_loaded) {
        co_return;
    }
    if (m_loading) {
        co_await qCoro(this, &NotificationSettingBloc::loadSettled);
        co_return;
    }
    m_loading = true;
    auto switches = m_provider.initNotification();
    const bool ok = co_await std::move(switches);
    if (!self) {
        co_return;
    }
    if (!m_volumeLoaded) {
        auto volume = m_provider.initNotificationVolume();
        co_await std::move(volume);
        if (!self) {
            co_return;
        }
        m_volumeLoaded = true;
    }
    m_loading = false;
    m_loaded = ok;
    if (!out.isDone()) {
        out(fromProvider(clampNotificationVolume(m_provider.notificationVolume())));
    }
    Q_EMIT loadSettled();
}

QCoro::Task<> NotificationSettingBloc::onInitial(NotificationSettingInitialRequest, Emitter out)
{
    co_await ensureLoaded(out);
}

QCoro::Task<> NotificationSettingBloc::onUpdate(NotificationSettingUpdateRequest event, Emitter out)
{
    QPointer<NotificationSettingBloc> self(this);
    // A toggle during the first load waits for it, so the load cannot overwrite the change.
    co_await ensureLoaded(out);
    if (!self || out.isDone()) {
        co_return;
    }
    auto sending = m_provider.setNotificationOption(event.type, event.value);
    const bool ok = co_await std::move(sending);
    if (!self || out.isDone() || !ok) {
        co_return;
    }
    out(fromProvider(state().notificationVolume));
}

QCoro::Task<> NotificationSettingBloc::onVolume(NotificationSettingUpdateNotificationVolume event, Emitter out)
{
    const double volume = clampNotificationVolume(event.volume / 100.0);
    NotificationSettingState next = state();
    next.notificationVolume = volume;
    out(next);
    m_provider.setHeldVolume(volume);
    if (event.save) {
        auto write = m_provider.setNotificationVolume(volume);
        co_await std::move(write);
    }
}

NotificationSettingHolder::NotificationSettingHolder(NotificationDataProvider &provider, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new NotificationSettingBloc(provider, this))
{
}

void NotificationSettingHolder::close()
{
    m_bloc->close();
}

void NotificationSettingHolder::install(MainHolderSlots &holderSlots, NotificationDataProvider &provider)
{
    holderSlots.fill(MainHolderRow::notificationSetting, [&provider](QObject *parent, const QString &) -> MainHolder * {
        return new NotificationSettingHolder(provider, parent);
    });
}

} // namespace zeph
