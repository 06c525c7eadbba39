#pragma once

#include "bloc/bloc.h"
#include "logic/provider/main_holder.h"

#include <qcoro/qcorotask.h>

#include <variant>

namespace zeph {

class MainHolderSlots;
class SettingsProvider;

/// Who may message or befriend the user; each field is named as its server key.
struct PrivacySettingState {
    bool notFriendChat = false;
    bool everyoneAdd = false;
    bool withFriendAdd = false;
    bool areaMemberAdd = false;
    friend bool operator==(const PrivacySettingState &, const PrivacySettingState &) = default;
};

enum class UpdatePrivacyType { notFriendChat, everyoneAdd, withFriendAdd, areaMemberAdd };

struct PrivacySettingInitialRequest {
    friend bool operator==(const PrivacySettingInitialRequest &, const PrivacySettingInitialRequest &) = default;
};
struct PrivacySettingUpdateRequest {
    UpdatePrivacyType type = UpdatePrivacyType::notFriendChat;
    bool value = false;
    friend bool operator==(const PrivacySettingUpdateRequest &, const PrivacySettingUpdateRequest &) = default;
};
using PrivacySettingEvent = std::variant<PrivacySettingInitialRequest, PrivacySettingUpdateRequest>;

/// Loads the four privacy switches and changes one at a time; the server always receives all
/// four, and only its yes moves a switch.
class PrivacySettingBloc final : public bloc::Bloc<PrivacySettingEvent, PrivacySettingState> {
    Q_OBJECT

public:
    /// Sends itself the initial request.
    explicit PrivacySettingBloc(SettingsProvider &settings, QObject *parent = nullptr);

Q_SIGNALS:
    void loadSettled();

private:
    QCoro::Task<> onInitial(PrivacySettingInitialRequest event, Emitter out);
    QCoro::Task<> onUpdate(PrivacySettingUpdateRequest event, Emitter out);

    SettingsProvider &m_settings;
    bool m_loading = false;
};

/// The main tree's privacy-setting row.
class PrivacySettingHolder final : public MainHolder {
    Q_OBJECT

public:
    explicit PrivacySettingHolder(SettingsProvider &settings, QObject *parent = nullptr);
    [[nodiscard]] PrivacySettingBloc &bloc() const { return *m_bloc; }
    void close() override;

    static void install(MainHolderSlots &holderSlots, SettingsProvider &settings);

private:
    PrivacySettingBloc *m_bloc;
};

} // namespace zeph
