#pragma once

#include "logic/provider/main_holder_slots.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace zeph {

class MainHolder;

/// One chat view's holders (chatting, sender, rich editor), created for its tag in that order,
/// started, and closed with the provider. The chat page uses the tag "chat_page"; an area page
/// uses `areaTag(areaId)`, also as the provider's key, so each area keeps a set of its own.
/// While the chat holders' slot it is given is empty the provider holds none.
class ChatBlocProvider final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kChatPageTag = QStringLiteral("chat_page");
    /// "area-text-area-" + the id.
    [[nodiscard]] static QString areaTag(const QString &areaId);

    /// `holders`: the tree's chat holders slot (`MainBlocsProvider::holderSlots()`).
    ChatBlocProvider(QString tag, const MainHolderSlots::ChatHoldersFactory &holders, QWidget *child,
                     QWidget *parent = nullptr);
    ~ChatBlocProvider() override;

    [[nodiscard]] const QString &tag() const { return m_tag; }
    /// The provider's key (its tag), as the object name too.
    [[nodiscard]] const QString &key() const { return m_tag; }
    /// Null while the slot is empty.
    [[nodiscard]] MainHolder *chatting() const { return m_holders[0]; }
    [[nodiscard]] MainHolder *sender() const { return m_holders[1]; }
    [[nodiscard]] MainHolder *richEditor() const { return m_holders[2]; }
    [[nodiscard]] static ChatBlocProvider *of(const QWidget *view);

private:
    QString m_tag;
    std::array<MainHolder *, 3> m_holders{};
};

/// The account pages' SMS-code holder, created (and started) on first read from the slot it is
/// given; null while that slot is empty.
class SmsBlocProvider final : public QWidget {
    Q_OBJECT

public:
    /// `sms`: the tree's SMS slot (`MainBlocsProvider::holderSlots().sms`).
    SmsBlocProvider(MainHolderSlots::Factory sms, QWidget *child, QWidget *parent = nullptr);
    ~SmsBlocProvider() override;

    [[nodiscard]] MainHolder *smsBloc();
    [[nodiscard]] static SmsBlocProvider *of(const QWidget *view);

private:
    MainHolderSlots::Factory m_factory;
    QPointer<MainHolder> m_sms;
};

} // namespace zeph
