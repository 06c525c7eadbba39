#pragma once

#include "data/sdk/im/corvane_records.h"
#include "data/sdk/im/corvane_wire.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace zeph {

/// Encoders of application values into library memory, and the one-time registration of the
/// binding with the library (the post-object hook).
class CorvanePlatform {
public:
    /// Registers the binding; a second registration in one process throws BridgeError.
    explicit CorvanePlatform(std::unique_ptr<CorvaneWire> wire);

    [[nodiscard]] CorvaneWire &wire() { return *m_wire; }

    wire_uint_8_list *api2wire_String(const QString &text);
    wire_uint_8_list *api2wire_opt_String(const std::optional<QString> &text);
    wire_uint_8_list *api2wire_uint_8_list(const QByteArray &bytes);
    wire_StringList *api2wire_StringList(const QStringList &texts);

    bool *api2wire_box_autoadd_bool(bool value);
    int16_t *api2wire_box_autoadd_i16(int16_t value);
    int64_t *api2wire_box_autoadd_i64(int64_t value);
    uint64_t *api2wire_box_autoadd_u64(uint64_t value);
    bool *api2wire_opt_box_autoadd_bool(const std::optional<bool> &value);
    int16_t *api2wire_opt_box_autoadd_i16(const std::optional<int> &value);
    int64_t *api2wire_opt_box_autoadd_i64(const std::optional<qint64> &value);
    uint64_t *api2wire_opt_box_autoadd_u64(const std::optional<quint64> &value);

    wire_Message *api2wire_box_autoadd_message(const corvane::Message &message);
    wire_TextMessage *api2wire_opt_box_autoadd_text_message(const std::optional<corvane::TextMessage> &part);
    wire_ImageMessage *api2wire_opt_box_autoadd_image_message(const std::optional<corvane::ImageMessage> &part);
    wire_VideoMessage *api2wire_opt_box_autoadd_video_message(const std::optional<corvane::VideoMessage> &part);
    wire_AudioMessage *api2wire_opt_box_autoadd_audio_message(const std::optional<corvane::AudioMessage> &part);
    wire_FileMessage *api2wire_opt_box_autoadd_file_message(const std::optional<corvane::FileMessage> &part);
    wire_StickerMessage *api2wire_opt_box_autoadd_sticker_message(const std::optional<corvane::StickerMessage> &part);
    wire_InviteMessage *api2wire_opt_box_autoadd_invite_message(const std::optional<corvane::InviteMessage> &part);
    wire_Area *api2wire_opt_box_autoadd_area(const std::optional<corvane::Area> &area);
    wire_Attachment *api2wire_opt_box_autoadd_attachment(const std::optional<corvane::Attachment> &attachment);
    wire_list_mention *api2wire_list_mention(const QList<corvane::Mention> &mentions);
    wire_list_reaction *api2wire_opt_list_reaction(const std::optional<QList<corvane::Reaction>> &reactions);

    /// Test hook: lets a test process bind more than once.
    static void resetRegistrationForTesting();

private:
    void fillMessage(const corvane::Message &message, wire_Message *out);
    void fillAttachment(const corvane::Attachment &attachment, wire_Attachment *out);
    void fillArea(const corvane::Area &area, wire_Area *out);

    std::unique_ptr<CorvaneWire> m_wire;
};

} // namespace zeph
