#include "logic/bloc/chatting/chatting_state.h"

namespace zeph {
namespace {

std::uint64_t fingerprintOf(const QList<Message> &messages)
{
    // Order-sensitive over what the equality compares of each message.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const Message &message : messages) {
        const auto refresh = static_cast<std::uint64_t>(message.common().refresh);
        const auto status = static_cast<std::uint64_t>(message.state());
        hash = (hash ^ (refresh * 0x9E3779B97F4A7C15ULL + status)) * 1099511628211ULL;
    }
    return hash;
}

bool sameMessages(const QList<Message> &a, const QList<Message> &b)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].common().refresh != b[i].common().refresh || a[i].state() != b[i].state()) {
            return false;
        }
    }
    return true;
}

} // namespace

ChattingState ChattingState::withMessages(QList<Message> messages) const
{
    ChattingState next = *this;
    next.m_fingerprint = fingerprintOf(messages);
    next.m_messages = std::move(messages);
    next.m_index.reset();
    return next;
}

const QHash<QString, int> &ChattingState::idIndex() const
{
    if (!m_index) {
        auto index = std::make_shared<QHash<QString, int>>();
        index->reserve(m_messages.size());
        for (int i = 0; i < m_messages.size(); ++i) {
            if (!index->contains(m_messages[i].id())) {
                index->insert(m_messages[i].id(), i); // the first message with an id wins
            }
        }
        m_index = std::move(index);
    }
    return *m_index;
}

int ChattingState::getMessageIndexById(const QString &id) const
{
    return idIndex().value(id, -1);
}

int ChattingState::firstFetchMessageCount() const
{
    if (anchorMessageStartId == anchorMessageEndId) {
        return anchorMessageStartId.isEmpty() ? 0 : 1;
    }
    return anchorMessageEndIndex() - anchorMessageStartIndex() + 1;
}

int ChattingState::indexOffset() const
{
    if (anchorMessageStartId.isEmpty()) {
        return 0;
    }
    return std::max(0, anchorMessageStartIndex());
}

int ChattingState::bottomMessagesLength() const
{
    return int(m_messages.size()) - indexOffset() - firstFetchMessageCount() + 1;
}

std::optional<Message> ChattingState::getUpperMessages(int i) const
{
    return getMessageByIndex(indexOffset() - i - 1);
}

std::optional<Message> ChattingState::getBottomMessages(int i) const
{
    return getMessageByIndex(indexOffset() + firstFetchMessageCount() + i);
}

QList<Message> ChattingState::middleMessages() const
{
    const int count = std::max(0, std::min(firstFetchMessageCount(), int(m_messages.size()) - indexOffset()));
    return m_messages.mid(indexOffset(), count);
}

std::optional<Message> ChattingState::getMiddleMessageByIndex(int i, bool reversed) const
{
    const int count = firstFetchMessageCount();
    if (i < 0 || i >= count) {
        return std::nullopt;
    }
    return getMessageByIndex(indexOffset() + (reversed ? count - 1 - i : i));
}

QString ChattingState::middleMessagesKeys() const
{
    return anchorMessageStartId + QLatin1Char(',') + anchorMessageEndId + QLatin1Char(',')
        + QString::number(firstFetchMessageCount());
}

std::optional<Message> ChattingState::getMessageByIndex(int i) const
{
    if (i < 0 || i >= m_messages.size()) {
        return std::nullopt;
    }
    return m_messages[i];
}

std::optional<Message> ChattingState::getMessageById(const QString &id) const
{
    return getMessageByIndex(getMessageIndexById(id));
}

std::optional<Message> ChattingState::firstMessage() const
{
    return getMessageByIndex(0);
}

std::optional<Message> ChattingState::lastMessage() const
{
    return getMessageByIndex(int(m_messages.size()) - 1);
}

bool ChattingState::hasFirstMessage() const
{
    return !m_messages.isEmpty() && m_messages.first().kind() == MessageKind::first;
}

int ChattingState::positionOf(const Message &message) const
{
    const int at = getMessageIndexById(message.id());
    if (at >= 0 && m_messages[at] == message) {
        return at;
    }
    return int(m_messages.indexOf(message)); // the same id may stand twice; rare
}

bool ChattingState::isFirst(const Message &message) const
{
    return positionOf(message) < 1;
}

bool ChattingState::isLast(const Message &message) const
{
    return positionOf(message) + 1 == m_messages.size();
}

bool ChattingState::hasDataSplit(const Message &message) const
{
    const int at = positionOf(message);
    if (at < 1) {
        return true;
    }
    return ExtensionMessageTimestamp::date(m_messages[at - 1]) != ExtensionMessageTimestamp::date(message);
}

bool ChattingState::previousIsFirstMessage(const Message &message) const
{
    const auto previous = getMessageByIndex(getMessageIndexById(message.id()) - 1);
    return previous && getMessageIndexById(message.id()) > 0 && previous->kind() == MessageKind::first;
}

bool ChattingState::previousIsMessage(const Message &message) const
{
    const int at = getMessageIndexById(message.id());
    if (at < 1) {
        return false;
    }
    const Message &previous = m_messages[at - 1];
    return !ExtensionMessageStatus::isRecall(previous) && previous.kind() != MessageKind::first;
}

QList<Message> ChattingState::messageWithoutRecalled() const
{
    QList<Message> out;
    for (const Message &message : m_messages) {
        if (message.state() != MessageStatus::recall) {
            out.append(message);
        }
    }
    return out;
}

ChattingState ChattingState::replaceMessage(const Message &message) const
{
    return withMessages(ListMessageExt::replaceMessage(m_messages, message));
}

bool operator==(const ChattingState &a, const ChattingState &b)
{
    if (a.areaId != b.areaId || a.sessionId != b.sessionId || a.m_messages.size() != b.m_messages.size()) {
        return false;
    }
    // The same shared list is equal without a look; a different one by its fingerprint, and
    // only a matching fingerprint is confirmed by a walk.
    const bool sameList = a.m_messages.constData() == b.m_messages.constData();
    if (!sameList && (a.m_fingerprint != b.m_fingerprint || !sameMessages(a.m_messages, b.m_messages))) {
        return false;
    }
    const auto readMs = [](const std::optional<QDateTime> &time) {
        return time ? QString::number(time->toMSecsSinceEpoch()) : QString();
    };
    return a.people == b.people && a.unreadCount == b.unreadCount && a.pending == b.pending && a.anchorMessageStartId == b.anchorMessageStartId
        && a.anchorMessageEndId == b.anchorMessageEndId && a.selfMessageComingTimestamp == b.selfMessageComingTimestamp
        && a.othersMessageComingTimestamp == b.othersMessageComingTimestamp && readMs(a.lastReadTime) == readMs(b.lastReadTime);
}

QString chattingTimeText(const QDateTime &time)
{
    QString text = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return text;
}

} // namespace zeph
