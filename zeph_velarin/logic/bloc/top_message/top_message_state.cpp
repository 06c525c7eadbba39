#include "logic/bloc/top_message/top_message_state.h"

#include <algorithm>

namespace zeph {

int TopMessageState::getIndexByMessageId(const QString &id) const
{
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (messages[i].id() == id) {
            return int(i);
        }
    }
    return -1;
}

std::optional<Message> TopMessageState::barMessage() const
{
    const int index = barMessageIndex();
    return index < 0 ? std::nullopt : std::optional<Message>(messages[index]);
}

QString TopMessageState::previousBarMessageId() const
{
    const int index = barMessageIndex();
    return index >= 1 ? messages[index - 1].id() : QString();
}

QString TopMessageState::latestMessageId() const
{
    return barMessageIndex() >= 0 ? messages.last().id() : QString();
}

QString TopMessageState::chooseBarMessage(const QList<Message> &oldList, const QList<Message> &newList,
                                          const QString &barMessageId)
{
    if (newList.size() > oldList.size()) {
        return newList.isEmpty() ? QString() : newList.last().id();
    }
    const auto holds = [](const QList<Message> &list, const QString &id) {
        return std::any_of(list.begin(), list.end(), [&](const Message &m) { return m.id() == id; });
    };
    if (!barMessageId.isEmpty() && holds(newList, barMessageId)) {
        return barMessageId;
    }
    qsizetype oldIndex = -1;
    for (qsizetype i = 0; i < oldList.size(); ++i) {
        if (oldList[i].id() == barMessageId) {
            oldIndex = i;
            break;
        }
    }
    const qsizetype at = std::max<qsizetype>(0, oldIndex - 1);
    if (at < newList.size()) {
        return newList[at].id();
    }
    return newList.isEmpty() ? QString() : newList.last().id();
}

bool operator==(const TopMessageState &a, const TopMessageState &b)
{
    if (a.sessionId != b.sessionId || a.areaId != b.areaId || a.barMessageId != b.barMessageId
        || a.scrollingTimestamp != b.scrollingTimestamp || a.showBar != b.showBar || a.showList != b.showList
        || a.messages.size() != b.messages.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.messages.size(); ++i) {
        const Message &x = a.messages[i];
        const Message &y = b.messages[i];
        if (x.id() != y.id() || x.common().refresh != y.common().refresh || x.common().state != y.common().state) {
            return false;
        }
    }
    return true;
}

} // namespace zeph
