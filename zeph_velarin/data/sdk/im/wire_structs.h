#pragma once
// Native argument structures shared with the engine library. The application fills them in
// memory that the library's allocators return and hands them over in one call; it never
// frees or reads them back. Offsets and widths are a binary interface (checked below).

#include <cstddef>
#include <cstdint>

namespace zeph {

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
    bool isBot;
    wire_uint_8_list *botType;
    int32_t offset;
};

struct wire_Reaction {
    wire_uint_8_list *extraText;
    wire_uint_8_list *emoji;
    int32_t count;
    bool selfReacted;
    int64_t *extraNumber;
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
    wire_uint_8_list *extraText1;
    wire_uint_8_list *extraText2;
    wire_uint_8_list *extraText3;
    wire_uint_8_list *fileKey;
    uint64_t *size;
    int16_t *width;
    int16_t *height;
    wire_uint_8_list *md5;
    wire_uint_8_list *path;
    wire_uint_8_list *saveAsPath;
    wire_uint_8_list *progress;
};

struct wire_Area {
    wire_uint_8_list *id;
    wire_uint_8_list *name;
    wire_uint_8_list *avatar;
    wire_uint_8_list *extraText;
    wire_uint_8_list *banner;
    int64_t *extraNumber1;
    bool *extraFlag;
    int64_t *extraNumber2;
};

struct wire_TextMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *content;
};

struct wire_ImageMessage {
    wire_uint_8_list *extra;
    bool animated;
    wire_uint_8_list *fileName;
    wire_Attachment *thumbnail;
    wire_Attachment *original;
};

struct wire_VideoMessage {
    wire_uint_8_list *extra;
    int32_t extraNumber;
    wire_uint_8_list *fileName;
    wire_Attachment *cover;
    wire_Attachment *video;
};

struct wire_AudioMessage {
    wire_uint_8_list *extra;
    int32_t extraNumber;
    wire_uint_8_list *fileName;
    wire_Attachment *attachment;
};

struct wire_FileMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *fileName;
    wire_Attachment *attachment;
};

struct wire_StickerMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *stickerId;
    wire_uint_8_list *fileKey;
    wire_uint_8_list *localPath;
    bool animated;
};

struct wire_InviteMessage {
    wire_uint_8_list *extra;
    wire_uint_8_list *invitationToken;
    wire_uint_8_list *extraText1;
    wire_uint_8_list *extraText2;
    wire_Area *area;
};

struct wire_Message {
    wire_uint_8_list *id;
    wire_uint_8_list *remoteId;
    wire_uint_8_list *senderId;
    wire_uint_8_list *receiverId;
    bool isBot;
    wire_uint_8_list *botType;
    bool isMentionAll;
    wire_list_mention *mentions;
    wire_uint_8_list *areaId;
    wire_uint_8_list *channelId;
    wire_uint_8_list *messageType;
    wire_uint_8_list *status;
    wire_list_reaction *reactions;
    int64_t timestamp;
    wire_TextMessage *textMessage;
    wire_ImageMessage *imageMessage;
    wire_VideoMessage *videoMessage;
    wire_StickerMessage *stickerMessage;
    wire_AudioMessage *audioMessage;
    wire_FileMessage *fileMessage;
    wire_InviteMessage *inviteMessage;
    wire_StringList *styleTags;
    wire_uint_8_list *referencedId;
    wire_uint_8_list *extra;
};

static_assert(sizeof(wire_uint_8_list) == 16 && sizeof(wire_StringList) == 16);
static_assert(sizeof(wire_Mention) == 32 && offsetof(wire_Mention, botType) == 16 && offsetof(wire_Mention, offset) == 24);
static_assert(sizeof(wire_Reaction) == 32 && offsetof(wire_Reaction, count) == 16
              && offsetof(wire_Reaction, selfReacted) == 20 && offsetof(wire_Reaction, extraNumber) == 24);
static_assert(sizeof(wire_Attachment) == 88 && offsetof(wire_Attachment, width) == 40 && offsetof(wire_Attachment, progress) == 80);
static_assert(sizeof(wire_Area) == 64 && offsetof(wire_Area, extraFlag) == 48);
static_assert(sizeof(wire_TextMessage) == 16);
static_assert(sizeof(wire_ImageMessage) == 40 && offsetof(wire_ImageMessage, fileName) == 16);
static_assert(sizeof(wire_VideoMessage) == 40 && offsetof(wire_VideoMessage, fileName) == 16);
static_assert(sizeof(wire_AudioMessage) == 32 && offsetof(wire_AudioMessage, attachment) == 24);
static_assert(sizeof(wire_FileMessage) == 24);
static_assert(sizeof(wire_StickerMessage) == 40 && offsetof(wire_StickerMessage, animated) == 32);
static_assert(sizeof(wire_InviteMessage) == 40 && offsetof(wire_InviteMessage, area) == 32);
static_assert(sizeof(wire_Message) == 192);
static_assert(offsetof(wire_Message, isBot) == 32 && offsetof(wire_Message, botType) == 40
              && offsetof(wire_Message, isMentionAll) == 48 && offsetof(wire_Message, mentions) == 56
              && offsetof(wire_Message, reactions) == 96 && offsetof(wire_Message, timestamp) == 104
              && offsetof(wire_Message, textMessage) == 112 && offsetof(wire_Message, inviteMessage) == 160
              && offsetof(wire_Message, styleTags) == 168 && offsetof(wire_Message, extra) == 184);

} // namespace zeph
