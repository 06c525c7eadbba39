#pragma once

#include <QObject>
#include <QString>

namespace zeph {

enum class MessageHoverScope { messageList, topMessageList };

/// Which message of a list is hovered and which one is held lit by its open menu or panel;
/// "" for none.
struct MessageHoverState {
    QString hovering;
    QString selecting;
    friend bool operator==(const MessageHoverState &, const MessageHoverState &) = default;
};

/// The shared hover state of one list scope. Two exist for the whole process, made on first
/// use and never destroyed, so ids outlive the rows that set them.
class MessageHoverNotifier final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] const MessageHoverState &value() const { return m_value; }
    void addHoveringByMessageId(const QString &id);
    void removeHovering();
    void addSelectingByMessageId(const QString &id);
    void removeSelectingByMessageId(const QString &id);
    /// True when `id` is the hovered or the selecting message.
    [[nodiscard]] bool isMessageSelecting(const QString &id) const
    {
        return !id.isEmpty() && (m_value.hovering == id || m_value.selecting == id);
    }

    [[nodiscard]] static MessageHoverNotifier &scope(MessageHoverScope scope);
    /// Test-only: both scopes back to none.
    static void resetForTest();

Q_SIGNALS:
    void changed();

private:
    void set(MessageHoverState value);
    MessageHoverState m_value;
};

} // namespace zeph
