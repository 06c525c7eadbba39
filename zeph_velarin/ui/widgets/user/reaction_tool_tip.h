#pragma once

#include "data/models/message.h"
#include "ui/widgets/user/reactor_source.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {

class UserSource;
class UsersDataStreamBuilder;

/// The tip listing who reacted: the emoji's name until the reactors are known, then their names.
class ReactionToolTip final : public QWidget {
    Q_OBJECT
public:
    ReactionToolTip(MessageReaction reaction, ReactorSource *reactors, QWidget *parent,
                    UserSource &users);
    [[nodiscard]] const QString &text() const { return m_text; }

    /// Four listed users: three names, " 和其他 " and count − 3; otherwise every name.
    [[nodiscard]] static QString textFor(const QStringList &names, int count, const QString &emojiName);

private:
    void rebuild();
    void setText(const QString &text);
    MessageReaction m_reaction;
    QPointer<ReactorSource> m_reactors;
    UserSource &m_users;
    UsersDataStreamBuilder *m_binder = nullptr;
    QWidget *m_label = nullptr;
    QString m_text;
};

} // namespace zeph
