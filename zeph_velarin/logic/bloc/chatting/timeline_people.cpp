#include "logic/bloc/chatting/timeline_people.h"

#include "data/data/user_data_provider.h"

#include <QRegularExpression>

namespace zeph {
namespace {

// Everybody's mention ("All") names no person.
bool namesPerson(const QString &uid)
{
    return !uid.isEmpty() && !uid.contains(QLatin1String("All"));
}

void addMentions(const Message &message, QStringList &uids)
{
    const auto *text = message.as<TextMessage>();
    // Most texts mention nobody: the markers are searched only when present.
    if (!text || !text->content.contains(QLatin1String("(met)"))) {
        return;
    }
    static const QRegularExpression kMention(QStringLiteral("\\(met\\)(.+?)\\(met\\)"));
    for (auto it = kMention.globalMatch(text->content); it.hasNext();) {
        const QString uid = it.next().captured(1);
        if (namesPerson(uid) && !uids.contains(uid)) {
            uids.append(uid);
        }
    }
}

void addPeople(const Message &message, QStringList &uids)
{
    const QString &sender = message.common().senderUid;
    if (!sender.isEmpty() && !uids.contains(sender)) {
        uids.append(sender);
    }
    addMentions(message, uids);
}

UserPtr cached(const Message &message, const QString &uid, const UserDataProvider &users)
{
    const auto &common = message.common();
    if (common.isBot && uid == common.senderUid) {
        return users.getRobotSync(MessageExtension::senderId(message));
    }
    return users.getUserSync(UserId{uid, false, RobotType::unknown});
}

} // namespace

QStringList timelinePeopleOf(const Message &message)
{
    QStringList uids;
    addPeople(message, uids);
    if (const auto *text = message.as<TextMessage>(); text && !text->referencedId.isEmpty()) {
        if (const auto quoted = text->replyMessage()) {
            addPeople(*quoted, uids);
        }
    }
    return uids;
}

bool sameInTimeline(const UserPtr &a, const UserPtr &b)
{
    if (a == b) {
        return true;
    }
    if (!a || !b) {
        return false;
    }
    return a->name == b->name && a->badges == b->badges && a->isVip() == b->isVip() && a->avatar == b->avatar;
}

TimelinePeople::TimelinePeople(QString selfUid, const EmojiDataProvider *emojis)
    : m_self(std::move(selfUid))
    , m_emojis(emojis)
{
}

TimelinePeople TimelinePeople::with(const QHash<QString, UserPtr> &records) const
{
    if (records.isEmpty()) {
        return *this;
    }
    auto table = m_users ? std::make_shared<QHash<QString, UserPtr>>(*m_users) : std::make_shared<QHash<QString, UserPtr>>();
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        table->insert(it.key(), it.value());
    }
    TimelinePeople next = *this;
    next.m_users = std::move(table);
    return next;
}

TimelinePeople TimelinePeople::resolved(const QList<Message> &messages, const UserDataProvider &users,
                                        QList<UserId> *unknown) const
{
    QHash<QString, UserPtr> added;
    for (const Message &message : messages) {
        for (const QString &uid : timelinePeopleOf(message)) {
            if (holds(uid) || added.contains(uid)) {
                continue;
            }
            UserPtr record = cached(message, uid, users);
            if (!record && unknown) {
                const auto &common = message.common();
                unknown->append(common.isBot && uid == common.senderUid ? MessageExtension::senderId(message)
                                                                         : UserId{uid, false, RobotType::unknown});
            }
            added.insert(uid, std::move(record));
        }
    }
    return with(added);
}

TimelineItem TimelineItem::of(const Message &message, const TimelinePeople &people)
{
    return of(message, [&people](const Message &, const QString &uid) { return people.user(uid); }, people.selfUid(),
              people.emojis());
}

TimelineItem TimelineItem::of(const Message &message, const std::function<UserPtr(const Message &, const QString &)> &record,
                              QString selfUid, const EmojiDataProvider *emojis)
{
    TimelineItem item;
    item.m_set = true;
    item.m_sender = message.common().senderUid;
    item.m_uids = timelinePeopleOf(message);
    item.m_records.reserve(item.m_uids.size());
    for (const QString &uid : std::as_const(item.m_uids)) {
        item.m_records.append(record ? record(message, uid) : nullptr);
    }
    item.m_self = std::move(selfUid);
    item.m_emojis = emojis;
    return item;
}

UserPtr TimelineItem::record(const QString &uid) const
{
    if (uid.isEmpty()) {
        return nullptr;
    }
    const qsizetype at = m_uids.indexOf(uid);
    return at < 0 ? nullptr : m_records[at];
}

std::optional<QString> TimelineItem::nameOf(const QString &uid) const
{
    if (const UserPtr user = record(uid)) {
        return user->name;
    }
    return std::nullopt;
}

std::function<std::optional<QString>(const QString &)> TimelineItem::nameLookup() const
{
    return [item = *this](const QString &uid) { return item.nameOf(uid); };
}

} // namespace zeph
