#pragma once

#include "logic/bloc/chatting/chatting_state.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

namespace zeph {

/// The timeline's window as rows, oldest first. A new state is turned into the smallest
/// notifications: rows removed, rows inserted at the top or appended (or between), rows whose
/// record changed by id, rows one of whose people changed (`PeopleRole`); a reset only for a
/// new first page or another conversation.
class MessageListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        MessageIdRole = Qt::UserRole + 1,
        /// Told alone in `dataChanged` when only what the row shows of its people changed.
        PeopleRole,
    };

    explicit MessageListModel(QObject *parent = nullptr);

    void setState(const ChattingState &state);
    [[nodiscard]] const ChattingState &state() const { return m_state; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

    [[nodiscard]] const Message &message(int row) const { return m_rows[row]; }
    [[nodiscard]] const QList<Message> &messages() const { return m_rows; }
    /// What the row shows besides its message, out of the state's people.
    [[nodiscard]] TimelineItem item(int row) const { return TimelineItem::of(m_rows[row], m_state.people); }
    /// -1 when the id is not in the window.
    [[nodiscard]] int rowOf(const QString &id) const;

private:
    void reset(const ChattingState &state);
    // Applies the difference to `next`; false when the order changed and only a reset fits.
    bool applyDifference(const QList<Message> &next);
    // Tells the rows whose people `previous` held otherwise than the current state does.
    void announcePeople(const TimelinePeople &previous);
    void reindex();

    ChattingState m_state;
    QList<Message> m_rows;
    QHash<QString, int> m_rowOf;
};

} // namespace zeph
