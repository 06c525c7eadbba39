#pragma once

#include "data/models/message.h"
#include "logic/bloc/chatting/timeline_people.h"
#include "ui/pages/chat/messages/message_decoration/message_row_holders.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

/// What a row is told besides its message.
struct MessageRowContext {
    bool isFirst = false;
    bool hasDataSplit = false;
    bool previousIsFirstMessage = false;
    /// Selected text of this row as [start, end) offsets into `MessageRowFactory::text`; empty when none.
    int selectionStart = -1;
    int selectionEnd = -1;
    /// What the row shows of the message's people, from the timeline's holder; unset for a row
    /// bound outside a timeline, which reads its people once from its user source.
    TimelineItem item;

    friend bool operator==(const MessageRowContext &, const MessageRowContext &) = default;
};

/// Makes and fills the widgets of the message list's rows. The list keeps only the rows on
/// screen plus a margin and hands them to other messages as it scrolls, so a row keeps no
/// state of its own beyond what `bind` gives it.
class MessageRowFactory {
public:
    virtual ~MessageRowFactory() = default;
    [[nodiscard]] virtual QWidget *create(QWidget *parent) = 0;
    virtual void bind(QWidget *row, const Message &message, const MessageRowContext &context) = 0;
    /// The height the bound row takes at `width`.
    [[nodiscard]] virtual int heightForWidth(QWidget *row, int width) = 0;
    /// The selectable text of a message, and the offset in it under a point of a bound row.
    [[nodiscard]] virtual QString text(const Message &message, const TimelineItem &item) const;
    [[nodiscard]] virtual int textOffsetAt(QWidget *row, const QPoint &point) const;
    /// The holders above the page its rows were handed (none for plain rows).
    [[nodiscard]] virtual MessageRowHolders holders() const { return {}; }
    /// Rows of one kind hold the same child views: the list hands a spare row to a message of
    /// the kind it showed last when it can, so a bind swaps no child views in a shown row.
    [[nodiscard]] virtual quintptr rowKind(const Message &message) const;

    /// The plain preview row used until the message rows are built.
    [[nodiscard]] static std::unique_ptr<MessageRowFactory> preview();
};

/// One plain row: date divider, sender and the message's text, wrapped.
class MessagePreviewRow final : public QWidget {
    Q_OBJECT
public:
    explicit MessagePreviewRow(QWidget *parent = nullptr);
    void bind(const Message &message, const MessageRowContext &context);
    [[nodiscard]] int heightAt(int width) const;
    [[nodiscard]] int offsetAt(const QPoint &point) const;
    [[nodiscard]] const Message *message() const { return m_message ? &*m_message : nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRect textRect(int width) const;
    std::optional<Message> m_message;
    MessageRowContext m_context;
    QString m_header;
    QString m_text;
};

} // namespace zeph
