#pragma once
// The argument layouts that callers build in memory from our allocators, and the object
// format through which answers are posted back. These are a binary interface: offsets and
// widths are fixed and checked below.

#include <cstddef>
#include <cstdint>

extern "C" {

struct wire_uint_8_list {
    uint8_t *ptr;
    int32_t len;
};

struct wire_StringList {
    wire_uint_8_list **ptr;
    int32_t len;
};

struct wire_Mention {
    wire_uint_8_list *uid;
    bool is_bot;
    wire_uint_8_list *bot_type;
    int32_t offset;
};

struct wire_Reaction {
    wire_uint_8_list *extra_text;
    wire_uint_8_list *emoji;
    int32_t count;
    bool self_reacted;
    int64_t *extra_number;
};

struct wire_list_mention {
    wire_Mention *ptr;
    int32_t len;
};

struct wire_list_reaction {
    wire_Reaction *ptr;
    int32_t len;
};

struct wire_Attachment {
    wire_uint_8_list *extra_text1;
    wire_uint_8_list *extra_text2;
    wire_uint_8_list *extra_text3;
    wire_uint_8_list *file_key;
    uint64_t *size;
    int16_t *width;
    int16_t *height;
    wire_uint_8_list *md5;
    wire_uint_8_list *path;
    wire_uint_8_list *save_as_path;
    wire_uint_8_list *progress;
};

struct wire_Area {
    wire_uint_8_list *id;
    wire_uint_8_list *name;
    wire_uint_8_list *avatar;
    wire_uint_8_list *extra_text;
    wire_uint_8_list *banner;
    int64_t *extra_number1;
    bool *extra_flag;
    int64_t *extra_number2;
};

struct wire_TextMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *content;
};

struct wire_ImageMessage {
    wire_uint_8_list *extra;
    bool animated;
    wire_uint_8_list *file_name;
    wire_Attachment *thumbnail;
    wire_Attachment *original;
};

struct wire_VideoMessage {
    wire_uint_8_list *extra;
    int32_t extra_number;
    wire_uint_8_list *file_name;
    wire_Attachment *cover;
    wire_Attachment *video;
};

struct wire_AudioMessage {
    wire_uint_8_list *extra;
    int32_t extra_number;
    wire_uint_8_list *file_name;
    wire_Attachment *attachment;
};

struct wire_FileMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *file_name;
    wire_Attachment *attachment;
};

struct wire_StickerMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *sticker_id;
    wire_uint_8_list *file_key;
    wire_uint_8_list *local_path;
    bool animated;
};

struct wire_InviteMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *invitation_token;
    wire_uint_8_list *extra_text1;
    wire_uint_8_list *extra_text2;
    wire_Area *area;
};

struct wire_Message {
    wire_uint_8_list *id;
    wire_uint_8_list *remote_id;
    wire_uint_8_list *sender_id;
    wire_uint_8_list *receiver_id;
    bool is_bot;
    wire_uint_8_list *bot_type;
    bool is_mention_all;
    wire_list_mention *mentions;
    wire_uint_8_list *area_id;
    wire_uint_8_list *channel_id;
    wire_uint_8_list *message_type;
    wire_uint_8_list *status;
    wire_list_reaction *reactions;
    int64_t timestamp;
    wire_TextMessage *text_message;
    wire_ImageMessage *image_message;
    wire_VideoMessage *video_message;
    wire_StickerMessage *sticker_message;
    wire_AudioMessage *audio_message;
    wire_FileMessage *file_message;
    wire_InviteMessage *invite_message;
    wire_StringList *style_tags;
    wire_uint_8_list *referenced_id;
    wire_uint_8_list *extra;
};

// One posted value: null, truth value, integer, UTF-8 text or a list of values.
enum corvane_object_kind : int32_t {
    corvane_object_null = 0,
    corvane_object_bool = 1,
    corvane_object_int = 2,
    corvane_object_text = 3,
    corvane_object_list = 4,
};

struct corvane_object {
    int32_t kind;
    union {
        bool as_bool;
        int64_t as_int;
        struct {
            const char *data;
            int64_t length;
        } as_text;
        struct {
            corvane_object **items;
            int64_t length;
        } as_list;
    } value;
};

typedef bool (*corvane_post_object_fn)(int64_t port, corvane_object *object);

} // extern "C"

static_assert(sizeof(wire_uint_8_list) == 16);
static_assert(sizeof(wire_Mention) == 32 && offsetof(wire_Mention, offset) == 24);
static_assert(sizeof(wire_Reaction) == 32 && offsetof(wire_Reaction, self_reacted) == 20
              && offsetof(wire_Reaction, extra_number) == 24);
static_assert(sizeof(wire_Attachment) == 88);
static_assert(sizeof(wire_Area) == 64);
static_assert(sizeof(wire_TextMessage) == 16);
static_assert(sizeof(wire_ImageMessage) == 40 && offsetof(wire_ImageMessage, file_name) == 16);
static_assert(sizeof(wire_VideoMessage) == 40 && offsetof(wire_VideoMessage, file_name) == 16);
static_assert(sizeof(wire_AudioMessage) == 32 && offsetof(wire_AudioMessage, attachment) == 24);
static_assert(sizeof(wire_FileMessage) == 24);
static_assert(sizeof(wire_StickerMessage) == 40 && offsetof(wire_StickerMessage, animated) == 32);
static_assert(sizeof(wire_InviteMessage) == 40 && offsetof(wire_InviteMessage, area) == 32);
static_assert(sizeof(wire_Message) == 192);
static_assert(offsetof(wire_Message, is_bot) == 32 && offsetof(wire_Message, mentions) == 56
              && offsetof(wire_Message, timestamp) == 104 && offsetof(wire_Message, text_message) == 112
              && offsetof(wire_Message, style_tags) == 168 && offsetof(wire_Message, extra) == 184);
