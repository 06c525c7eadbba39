#pragma once

#include "data/models/user.h"
#include "ui/widgets/user/info_detail_widget.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class TransparentPointerMaskLayer;
}

namespace zeph {

class AuthDataProvider;
class UserDataProvider;

/// What the user card needs of the state holders of the signed-in user and of other users'
/// profiles. The profile state holders are not part of the client yet: this interface stands in
/// for them, and `ProviderCardDataSource` serves it from the user cache until they land.
class CardDataSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Asks for the profile of `uid`; `done` runs unless `context` is gone by then.
    virtual void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) = 0;
    /// What another user's card shows besides the profile: names of the friends and areas both
    /// users share.
    struct Shared {
        QStringList friendNames;
        QStringList areaNames;
    };
    /// Asks for the whole card of `uid`: the profile with what both users share, in one answer.
    /// By default the profile of `requestDetail` with nothing shared.
    virtual void requestCard(const QString &uid, QObject *context, std::function<void(const UserDetail &, const Shared &)> done);
    /// Asks for a refresh of the signed-in user's profile.
    virtual void refreshSelf() = 0;
    /// The signed-in user's card as held now.
    [[nodiscard]] virtual InfoDetailData selfInfo() const = 0;

    /// The replacement set with `setCurrent`, else the application's (`setApplicationSource`),
    /// else one that knows no profile.
    [[nodiscard]] static CardDataSource &current();
    /// Replaces the current source (null restores the application's); the caller keeps ownership.
    static void setCurrent(CardDataSource *source);
    /// The application's source (the start-up code installs one over the session's user cache);
    /// the caller keeps ownership.
    static void setApplicationSource(CardDataSource *source);
    ~CardDataSource() override;

Q_SIGNALS:
    /// The signed-in user's state changed: open own cards rebuild.
    void selfChanged();
};

/// The profile card of a user, opened next to the pointer by any view that owns one presenter.
/// At most one card per presenter; a second request while one is open is ignored. A primary or
/// secondary press outside the card closes it and still reaches the control under the pointer.
class UserCardPresenter final : public QObject {
    Q_OBJECT
public:
    explicit UserCardPresenter(QWidget *opener, CardDataSource *data = nullptr);
    ~UserCardPresenter() override;

    /// `windowPos`: where the click ended, in the opener's window coordinates.
    void showCard(QPointF windowPos, const QString &uid);
    void showSelfUserCard(QPointF windowPos);
    void dismissCard();

    [[nodiscard]] bool isOpen() const { return !m_entry.isNull(); }
    /// The overlay entry of the open card (loading placeholder or card), or null.
    [[nodiscard]] QWidget *entry() const { return m_entry; }
    [[nodiscard]] InfoDetailWidget *card() const;

private:
    void open(QPointF windowPos, QWidget *content);
    void place(InfoDetailWidget *card);
    QPointer<QWidget> m_opener;
    CardDataSource &m_data;
    QPointer<QWidget> m_entry;
    QPointF m_pointer;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

/// The stand-in served from the user cache: profiles through `UserDataProvider::getUserInfo`,
/// the signed-in user (of `identity`) from the cached copy of the signed-in uid.
class ProviderCardDataSource final : public CardDataSource {
    Q_OBJECT
public:
    ProviderCardDataSource(UserDataProvider &users, AuthDataProvider &identity, QObject *parent = nullptr);
    void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) override;
    void refreshSelf() override;
    [[nodiscard]] InfoDetailData selfInfo() const override;

private:
    UserDataProvider &m_users;
    AuthDataProvider &m_identity;
};

} // namespace zeph
