#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class RelationshipsBloc;
class SessionsBloc;

/// The two pages of the invitation dialog.
enum class SelectTab { chat, friendTab };

/// The invitation dialog's two tabs, "私信" at the left end and "好友" at the right: a click
/// selects the tab through the callback, then asks the sessions or relationships holder to
/// refresh its lists.
class ChatBarHeader final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kChat = QStringLiteral("私信");
    static inline const QString kFriends = QStringLiteral("好友");

    ChatBarHeader(SelectTab selected, std::function<void(SelectTab)> onSelect, SessionsBloc *sessions,
                  RelationshipsBloc *relationships, QWidget *parent = nullptr);
    void setSelected(SelectTab selected);
    [[nodiscard]] SelectTab selected() const { return m_selected; }
    /// A click on a tab, as the pointer gives it.
    void choose(SelectTab tab);
    [[nodiscard]] QWidget *tab(SelectTab tab) const;

private:
    SelectTab m_selected;
    std::function<void(SelectTab)> m_onSelect;
    QPointer<SessionsBloc> m_sessions;
    QPointer<RelationshipsBloc> m_relationships;
    QWidget *m_chat = nullptr;
    QWidget *m_friends = nullptr;
};

} // namespace zeph
