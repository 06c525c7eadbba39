#pragma once

#include "data/data/session_context.h"
#include "ui/widgets/user/card_data_source.h"

#include <QPointer>

namespace zeph {

/// Serves other users' cards through one `UserInfoBloc` per request (profile, then the common
/// friends and areas, in one answer); the signed-in user's own card and its refresh stay with
/// `self`, the stand-in over the user cache, until the current user's holder takes them.
class UserInfoCardSource final : public CardDataSource {
    Q_OBJECT
public:
    UserInfoCardSource(const SessionContext &session, CardDataSource &self, QObject *parent = nullptr);

    void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) override;
    void requestCard(const QString &uid, QObject *context, std::function<void(const UserDetail &, const Shared &)> done) override;
    void refreshSelf() override;
    [[nodiscard]] InfoDetailData selfInfo() const override;

private:
    SessionContext m_session;
    QPointer<CardDataSource> m_self;
};

} // namespace zeph
