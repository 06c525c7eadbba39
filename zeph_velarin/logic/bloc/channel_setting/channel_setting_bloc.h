#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/channel_setting/channel_setting_event.h"
#include "logic/bloc/channel_setting/channel_setting_state.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class AuthDataProvider;

/// The channel settings' holder: loads one channel's base settings and access rules, keeps the
/// user's edits against a snapshot of what was loaded, and saves the page that shows. One per
/// main window; each opening starts with a load that replaces the whole state. A failed save
/// keeps the edits and edit mode.
class ChannelSettingBloc final : public bloc::Bloc<ChannelSettingEvent, ChannelSettingState> {
public:
    explicit ChannelSettingBloc(AuthDataProvider &identity, QObject *parent = nullptr);

    /// True while the edits equal the snapshot (also before a load and while either side lacks
    /// its channel or permission, so the page can always be left).
    [[nodiscard]] bool isNotModified() const;
    [[nodiscard]] const std::optional<ChannelSettingState> &previousChannelSettingState() const { return m_previous; }
    /// The area of the last load.
    [[nodiscard]] QString areaId() const { return m_areaId; }

protected:
    void onChange(const ChannelSettingState &current, const ChannelSettingState &next) override;

private:
    QCoro::Task<> onInit(InitChannelSettingEvent event, Emitter out);
    void onSetName(SetChannelSettingName event, Emitter out);
    QCoro::Task<> onGapTextSelector(ChannelSettingsGapTextSelector event, Emitter out);
    void onEditChange(ChannelSettingEditChange event, Emitter out);
    void onChangePage(ChangeSettingPage event, Emitter out);
    void onBaseInfo(ChangeChannelBaseInfo event, Emitter out);
    void onQuality(ChannelSettingVoiceQualityEdited event, Emitter out);
    void onLatency(ChannelSettingVoiceLatencyEdited event, Emitter out);
    void onMaxMembers(ChannelSettingMaxMembersChanged event, Emitter out);
    void onSecret(IsSecretChannel event, Emitter out);
    void onHasPassword(IsHasPasswordChannel event, Emitter out);
    void onPassword(ChannelSettingsPassword event, Emitter out);
    void onIdentity(ChangeIdentityGroupNumber event, Emitter out);
    void onMembers(AreaChangeMembers event, Emitter out);
    QCoro::Task<> onSubmit(ChannelSettingSubmit event, Emitter out);
    void onCancel(ChannelSettingsCancelEdit event, Emitter out);
    void onDelete(ChannelSettingsDeleteChannel event, Emitter out);

    AuthDataProvider &m_identity;
    std::optional<ChannelSettingState> m_previous;
    QString m_areaId;
};

} // namespace zeph
