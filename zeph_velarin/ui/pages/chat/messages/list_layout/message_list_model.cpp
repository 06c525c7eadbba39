#include "ui/pages/chat/messages/list_layout/message_list_model.h"


#include <QSet>

namespace zeph {

MessageListModel::MessageListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const Message &message = m_rows[index.row()];
    if (role == Qt::DisplayRole) {
        return MessageExtension::renderText(message, item(index.row()).nameLookup());
    }
    if (role == MessageIdRole) {
        return message.id();
    }
    return {};
}

int MessageListModel::rowOf(const QString &id) const
{
    return m_rowOf.value(id, -1);
}

void MessageListModel::reindex()
{
    m_rowOf.clear();
    m_rowOf.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rowOf.contains(m_rows[i].id())) {
            m_rowOf.insert(m_rows[i].id(), i);
        }
    }
}

void MessageListModel::reset(const ChattingState &state)
{
    beginResetModel();
    m_state = state;
    m_rows = state.messages();
    reindex();
    endResetModel();
}

void MessageListModel::setState(const ChattingState &state)
{
    const bool newPage = state.sessionId != m_state.sessionId || state.middleMessagesKeys() != m_state.middleMessagesKeys()
        || state.anchorMessageStartId.isEmpty();
    if (newPage) {
        reset(state);
        return;
    }
    const QList<Message> &next = state.messages();
    const TimelinePeople previousPeople = m_state.people;
    m_state = state;
    if (next.constData() != m_rows.constData() || next.size() != m_rows.size()) {
        if (!applyDifference(next)) {
            reset(state);
            return;
        }
    }
    if (!(previousPeople == state.people)) {
        announcePeople(previousPeople);
    }
}

void MessageListModel::announcePeople(const TimelinePeople &previous)
{
    const TimelinePeople &now = m_state.people;
    for (int row = 0; row < m_rows.size(); ++row) {
        const Message &message = m_rows[row];
        // The sender first: most rows show nobody else, and the list of the rest is made only
        // for rows that mention someone or quote.
        const QString &sender = message.common().senderUid;
        bool changed = !sender.isEmpty() && now.user(sender) != previous.user(sender);
        const auto *text = changed ? nullptr : message.as<TextMessage>();
        if (text && (!text->referencedId.isEmpty() || text->content.contains(QLatin1String("(met)")))) {
            for (const QString &uid : timelinePeopleOf(message)) {
                if (now.user(uid) != previous.user(uid)) {
                    changed = true;
                    break;
                }
            }
        }
        if (changed) {
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at, {PeopleRole});
        }
    }
}

bool MessageListModel::applyDifference(const QList<Message> &next)
{
    QSet<QString> nextIds;
    nextIds.reserve(next.size());
    for (const Message &message : next) {
        nextIds.insert(message.id());
    }
    // Removed rows, as contiguous ranges from the bottom so earlier rows keep their numbers.
    for (int row = int(m_rows.size()) - 1; row >= 0;) {
        if (nextIds.contains(m_rows[row].id())) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !nextIds.contains(m_rows[first - 1].id())) {
            --first;
        }
        beginRemoveRows({}, first, row);
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }
    // Every kept row must appear in the same order in the new list; new ids go in between.
    int at = 0;
    for (int i = 0; i < next.size();) {
        if (at < m_rows.size() && m_rows[at].id() == next[i].id()) {
            if (!(m_rows[at] == next[i])) {
                m_rows[at] = next[i];
                const QModelIndex changed = index(at);
                Q_EMIT dataChanged(changed, changed);
            }
            ++at;
            ++i;
            continue;
        }
        int end = i;
        QSet<QString> kept;
        while (end < next.size() && (at >= m_rows.size() || next[end].id() != m_rows[at].id())) {
            ++end;
        }
        if (at < m_rows.size() && end == next.size()) {
            reindex();
            return false; // a kept row moved: only a reset fits
        }
        beginInsertRows({}, at, at + (end - i) - 1);
        m_rows.insert(at, end - i, next[i]);
        for (int k = i; k < end; ++k) {
            m_rows[at + (k - i)] = next[k];
        }
        endInsertRows();
        at += end - i;
        i = end;
    }
    if (at != m_rows.size()) {
        reindex();
        return false;
    }
    m_rows = next; // share the state's list from here on
    reindex();
    return true;
}

} // namespace zeph
