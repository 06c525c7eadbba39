#pragma once

#include <QObject>
#include <QWidget>

#include <memory>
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

/// A 1-px `textStandard` border (corner radius 4) around the child while shown; nothing otherwise.
class BorderOutline final : public QWidget {
    Q_OBJECT
public:
    BorderOutline(QWidget *child, bool show, QWidget *parent = nullptr);
    void setShow(bool show);
    [[nodiscard]] bool isShown() const { return m_show; }
    [[nodiscard]] QWidget *child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
    bool m_show;
};

/// The dragged user's row on the `panel` box with corner radius 4.
class BackgroundBox final : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundBox(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The drop hints of a channel row: the row outlined while a user is dragged over it, and under
/// it a 1-px strip across the full width, 0xFFEEEEEE while a channel or group is, transparent
/// otherwise. The strip always takes its pixel, so rows never move when it lights up.
class DragInBorderWithPlaceHolder final : public QWidget {
    Q_OBJECT
public:
    explicit DragInBorderWithPlaceHolder(QWidget *child, QWidget *parent = nullptr);
    void setState(const DragItemState &state);
    /// Shows the notifier's value from now on.
    void follow(DragItemStateNotifier *notifier);
    [[nodiscard]] bool isOutlined() const { return m_outline->isShown(); }
    [[nodiscard]] bool isStripLit() const { return m_stripLit; }
    [[nodiscard]] QWidget *strip() const { return m_strip; }

private:
    BorderOutline *m_outline;
    QWidget *m_strip;
    bool m_stripLit = false;
};

} // namespace ui_user
