#pragma once

#include "data/models/user.h"
#include "ui/widgets/user/info_detail_widget.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace zeph {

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

} // namespace zeph
