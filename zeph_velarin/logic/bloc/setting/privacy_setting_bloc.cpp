#include "logic/bloc/setting/privacy_setting_bloc.h"

#include "data/data/account/settings_provider.h"
#include "logic/provider/main_holder_slots.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace zeph {

PrivacySettingBloc::PrivacySettingBloc(SettingsProvider &settings, QObject *parent)
    : Bloc(PrivacySettingState{}, parent)
    , m_settings(settings)
{
    on<PrivacySettingInitialRequest>(&PrivacySettingBloc::onInitial);
    // One edit at a time: each carries all four values, built from the state the last one left.
    on<PrivacySettingUpdateRequest>(&PrivacySettingBloc::onUpdate, bloc::Policy::sequential());
    add(PrivacySettingInitialRequest{});
}

QCoro::Task<> PrivacySettingBloc::onInitial(PrivacySettingInitialRequest, Emitter out)
{
    QPointer<PrivacySettingBloc> self(this);
    m_loading = true;
    auto query = m_settings.privacySetting();
    const SettingsProvider::PrivacyMap privacy = co_await std::move(query);
    if (!self) {
        co_return;
    }
    m_loading = false;
    if (out.isDone()) {
        Q_EMIT loadSettled();
        co_return;
    }
    PrivacySettingState next = state();
    next.notFriendChat = privacy.value(QStringLiteral("notFriendChat"), next.notFriendChat);
    next.everyoneAdd = privacy.value(QStringLiteral("everyoneAdd"), next.everyoneAdd);
    next.withFriendAdd = privacy.value(QStringLiteral("withFriendAdd"), next.withFriendAdd);
    next.areaMemberAdd = privacy.value(QStringLiteral("areaMemberAdd"), next.areaMemberAdd);
    out(next);
    Q_EMIT loadSettled();
}

QCoro::Task<> PrivacySettingBloc::onUpdate(PrivacySettingUpdateRequest event, Emitter out)
{
    QPointer<PrivacySettingBloc> self(this);
    if (m_loading) {
        // The edit is built from the loaded values, and the load cannot overwrite it.
        co_await qCoro(this, &PrivacySettingBloc::loadSettled);
        if (!self || out.isDone()) {
            co_return;
        }
    }
    PrivacySettingState next = state();
    switch (event.type) {
    case UpdatePrivacyType::notFriendChat: next.notFriendChat = event.value; break;
    case UpdatePrivacyType::everyoneAdd: next.everyoneAdd = event.value; break;
    case UpdatePrivacyType::withFriendAdd: next.withFriendAdd = event.value; break;
    case UpdatePrivacyType::areaMemberAdd: next.areaMemberAdd = event.value; break;
    }
    auto edit = m_settings.privacySettingUpdate(next.areaMemberAdd, next.everyoneAdd, next.notFriendChat, next.withFriendAdd);
    const bool ok = co_await std::move(edit);
    if (ok && !out.isDone()) {
        out(next);
    }
}

PrivacySettingHolder::PrivacySettingHolder(SettingsProvider &settings, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new PrivacySettingBloc(settings, this))
{
}

void PrivacySettingHolder::close()
{
    m_bloc->close();
}

void PrivacySettingHolder::install(MainHolderSlots &holderSlots, SettingsProvider &settings)
{
    holderSlots.fill(MainHolderRow::privacySetting, [&settings](QObject *parent, const QString &) -> MainHolder * {
        return new PrivacySettingHolder(settings, parent);
    });
}

} // namespace zeph
