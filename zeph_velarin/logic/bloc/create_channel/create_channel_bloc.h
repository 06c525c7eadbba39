#pragma once

#include "bloc/bloc.h"
#include "data/models/channel.h"
#include "logic/bloc/area/area_event.h"

#include <QString>

#include <variant>

namespace zeph {

/// The create-channel dialog's choices: the name as typed, the kind, the group it goes into,
/// a voice channel's capacity and the real-time vendor code passed on to the service.
struct CreateChannelState {
    static constexpr int kMaxNameLength = 20;
    static constexpr int kMinMembers = 1;
    static constexpr int kMaxMembers = 100;
    static constexpr int kDefaultMembers = 50;

    QString name;
    ChannelType channelType = ChannelType::text;
    /// "" while no group is chosen.
    QString selectGroupId;
    int maxMember = kDefaultMembers;
    QString vender = QStringLiteral("TR");

    /// Blank (only white space counts as blank) or longer than 20 user-perceived characters.
    [[nodiscard]] bool nameIsNotValid() const;
    /// The request the dialog hands to the area's holder: the name without trailing blanks,
    /// never secret, no role or member limits, a capacity only for a voice channel.
    [[nodiscard]] ChannelCreating toCreating() const;

    friend bool operator==(const CreateChannelState &, const CreateChannelState &) = default;
};

struct CreateChannelNameChanged {
    QString name;
};
struct CreateSwitchChannelType {
    ChannelType type = ChannelType::text;
};
struct CreateChannelChangedSelectedId {
    QString groupId;
};
struct CreateChannelMaxMembersChanged {
    int maxMember = CreateChannelState::kDefaultMembers;
};
struct CreateChannelVenderChanged {};
using CreateChannelEvent = std::variant<CreateChannelNameChanged, CreateSwitchChannelType, CreateChannelChangedSelectedId,
                                        CreateChannelMaxMembersChanged, CreateChannelVenderChanged>;

/// Behind the create-channel dialog; each event replaces one field. It sends nothing itself:
/// the dialog hands `toCreating()` to the area's holder.
class CreateChannelBloc final : public bloc::Bloc<CreateChannelEvent, CreateChannelState> {
public:
    explicit CreateChannelBloc(QString groupId, QObject *parent = nullptr);
};

} // namespace zeph
