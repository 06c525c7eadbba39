#pragma once

#include <QObject>

#include <optional>

namespace ui_user {

/// What kind of thing a drag passing over a row carries.
struct DragItemState {
    bool draggingUser = false;
    bool draggingChannel = false;
    bool draggingGroup = false;

    [[nodiscard]] DragItemState copyWith(std::optional<bool> user = std::nullopt,
                                         std::optional<bool> channel = std::nullopt,
                                         std::optional<bool> group = std::nullopt) const
    {
        return {user.value_or(draggingUser), channel.value_or(draggingChannel), group.value_or(draggingGroup)};
    }
    friend bool operator==(const DragItemState &, const DragItemState &) = default;
};

/// The drag state of one row. Every operation replaces the value and notifies, also when the
/// flags did not change: rows redraw their drop hint on each call of their drop target.
class DragItemStateNotifier final : public QObject {
    Q_OBJECT
public:
    explicit DragItemStateNotifier(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] const DragItemState &value() const { return m_value; }

    void onDragUserStart() { set(m_value.copyWith(true)); }
    void onDragUserEnd() { set(m_value.copyWith(false)); }
    void onDragChannelStart() { set(m_value.copyWith(std::nullopt, true)); }
    void onDragGroupStart() { set(m_value.copyWith(std::nullopt, std::nullopt, true)); }
    void onDragDone() { set(DragItemState{}); }

Q_SIGNALS:
    void changed(const ui_user::DragItemState &state);

private:
    void set(DragItemState next)
    {
        m_value = next;
        Q_EMIT changed(m_value);
    }
    DragItemState m_value;
};

} // namespace ui_user
