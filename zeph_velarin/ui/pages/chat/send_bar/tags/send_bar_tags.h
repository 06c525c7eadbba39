#pragma once

#include "data/models/message.h"
#include "data/models/robot_type.h"
#include "data/data/chat/rich_editor_provider.h"
#include "logic/bloc/sender/sender_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

class SenderBloc;

/// The chip every composer tag is drawn as: its content and a small dismiss icon that runs the
/// close action, on a dark grey background, as narrow as its content.
class SendBarTagChip : public QWidget {
    Q_OBJECT
public:
    static inline const QString kDismissIcon = QStringLiteral("assets/vectors/chat/dismiss.svg");

    SendBarTagChip(QList<QWidget *> content, std::function<void()> onDismiss, QWidget *parent = nullptr);
    /// The close icon (a click on it runs the close action).
    [[nodiscard]] QWidget *dismissButton() const { return m_dismiss; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_dismiss = nullptr;
};

/// The reply tag: the one-line preview of the message replied to, dimmed and cut with an
/// ellipsis; closing drops the reply.
class ReplyTag final : public SendBarTagChip {
    Q_OBJECT
public:
    using NameOf = std::function<std::optional<QString>(const QString &uid)>;
    ReplyTag(const Message &message, const NameOf &nameOf, std::function<void()> onDismiss, QWidget *parent = nullptr);
    [[nodiscard]] const QString &preview() const { return m_preview; }

private:
    QString m_preview;
};

/// The important or official message tag: the tag's icon; closing removes the tag.
class TextMessageContainerTag final : public SendBarTagChip {
    Q_OBJECT
public:
    TextMessageContainerTag(RichEditorButtonType type, std::function<void()> onDismiss, QWidget *parent = nullptr);
    [[nodiscard]] RichEditorButtonType type() const { return m_type; }
    [[nodiscard]] static QString iconOf(RichEditorButtonType type);

private:
    RichEditorButtonType m_type;
};

/// The bot tag: "向 Chat Bot 提问" or "向 Music Bot 点歌" with the bot's icon; closing returns
/// the composer to text.
class RobotModeTag final : public SendBarTagChip {
    Q_OBJECT
public:
    RobotModeTag(RobotType type, std::function<void()> onDismiss, QWidget *parent = nullptr);
    [[nodiscard]] RobotType type() const { return m_type; }
    /// The icon and text of a robot type; none and "" for the other types.
    [[nodiscard]] static QString iconOf(RobotType type);
    [[nodiscard]] static QString textOf(RobotType type);

private:
    RobotType m_type;
};

/// A row of tags side by side; nothing (hidden) for an empty list.
class SendBarTagsContainer final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarTagsContainer(QList<QWidget *> tags, QWidget *parent = nullptr);
    [[nodiscard]] const QList<QWidget *> &tags() const { return m_tags; }

private:
    QList<QWidget *> m_tags;
};

/// The composer's tags, rebuilt on its state, in the order reply, important, official, bot.
/// Placed by the send bar above its text and by the rich editor's toolbar.
class SendBarTagsWrapper final : public QWidget {
    Q_OBJECT
public:
    /// `sender` is not owned; `nameOf` names the replied message's sender (none: "").
    explicit SendBarTagsWrapper(SenderBloc *sender, ReplyTag::NameOf nameOf = {}, QWidget *parent = nullptr);
    [[nodiscard]] SendBarTagsContainer *container() const { return m_container; }
    /// The tags of a composer state, in order; their close actions go to `sender`.
    [[nodiscard]] static QList<QWidget *> tagsFor(const SenderState &state, SenderBloc *sender, const ReplyTag::NameOf &nameOf);

private:
    void rebuild();

    QPointer<SenderBloc> m_sender;
    ReplyTag::NameOf m_nameOf;
    SendBarTagsContainer *m_container = nullptr;
    QString m_shownKey;
};

} // namespace zeph
