#pragma once

namespace zeph {

class AreaDataDetailProvider;
class AreaDataProvider;
class AreaMemberDataProvider;
class AreaVoiceMemberDataProvider;
class AuthDataProvider;
class ChannelDataProvider;
class CommandDataProvider;
class EmojiDataProvider;
class ImRepository;
class ImageDataProvider;
class ImageUploadProvider;
class InvitationChannelProvider;
class LastEditDataProvider;
class LastSendTimestampDataProvider;
class MusicRobotDataProvider;
class ReactionProvider;
class RichEditorProvider;
class TrackingDataProvider;
class UserDataProvider;
class UserVoiceProvider;

/// What a signed-in session's holders and views read and write through: the identity, the
/// messaging repository and the data providers. A cheap handle of references, passed by value:
/// the start-up code makes the one the client runs with and hands it to the screens, which hand
/// it (or the parts a holder uses) to the holders they build; a test makes its own. Nothing
/// under `logic/` or `ui/` looks these up by `instance()`.
class SessionContext {
public:
    /// Every part is required.
    struct Parts {
        AuthDataProvider *identity = nullptr;
        ImRepository *repository = nullptr;
        UserDataProvider *users = nullptr;
        UserVoiceProvider *userVoices = nullptr;
        ChannelDataProvider *channels = nullptr;
        AreaDataProvider *areas = nullptr;
        AreaDataDetailProvider *areaDetails = nullptr;
        AreaMemberDataProvider *areaMembers = nullptr;
        AreaVoiceMemberDataProvider *voiceMembers = nullptr;
        InvitationChannelProvider *invitations = nullptr;
        MusicRobotDataProvider *musicRobots = nullptr;
        CommandDataProvider *commands = nullptr;
        LastEditDataProvider *drafts = nullptr;
        LastSendTimestampDataProvider *sendTimes = nullptr;
        RichEditorProvider *richEditor = nullptr;
        ReactionProvider *reactions = nullptr;
        EmojiDataProvider *emojis = nullptr;
        TrackingDataProvider *tracking = nullptr;
        ImageDataProvider *images = nullptr;
        ImageUploadProvider *imageUploads = nullptr;
    };

    /// Asserts that every part is there.
    explicit SessionContext(const Parts &parts);

    /// The process's identity, repository and providers: for the start-up code that builds the
    /// screens and for tests, never for the holders and views themselves.
    [[nodiscard]] static SessionContext application();

    [[nodiscard]] AuthDataProvider &identity() const { return *m_parts.identity; }
    [[nodiscard]] ImRepository &repository() const { return *m_parts.repository; }
    [[nodiscard]] UserDataProvider &users() const { return *m_parts.users; }
    [[nodiscard]] UserVoiceProvider &userVoices() const { return *m_parts.userVoices; }
    [[nodiscard]] ChannelDataProvider &channels() const { return *m_parts.channels; }
    [[nodiscard]] AreaDataProvider &areas() const { return *m_parts.areas; }
    [[nodiscard]] AreaDataDetailProvider &areaDetails() const { return *m_parts.areaDetails; }
    [[nodiscard]] AreaMemberDataProvider &areaMembers() const { return *m_parts.areaMembers; }
    [[nodiscard]] AreaVoiceMemberDataProvider &voiceMembers() const { return *m_parts.voiceMembers; }
    [[nodiscard]] InvitationChannelProvider &invitations() const { return *m_parts.invitations; }
    [[nodiscard]] MusicRobotDataProvider &musicRobots() const { return *m_parts.musicRobots; }
    [[nodiscard]] CommandDataProvider &commands() const { return *m_parts.commands; }
    [[nodiscard]] LastEditDataProvider &drafts() const { return *m_parts.drafts; }
    [[nodiscard]] LastSendTimestampDataProvider &sendTimes() const { return *m_parts.sendTimes; }
    [[nodiscard]] RichEditorProvider &richEditor() const { return *m_parts.richEditor; }
    [[nodiscard]] ReactionProvider &reactions() const { return *m_parts.reactions; }
    [[nodiscard]] EmojiDataProvider &emojis() const { return *m_parts.emojis; }
    [[nodiscard]] TrackingDataProvider &tracking() const { return *m_parts.tracking; }
    [[nodiscard]] ImageDataProvider &images() const { return *m_parts.images; }
    [[nodiscard]] ImageUploadProvider &imageUploads() const { return *m_parts.imageUploads; }

private:
    Parts m_parts;
};

} // namespace zeph
