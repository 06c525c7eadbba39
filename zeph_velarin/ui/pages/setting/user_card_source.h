#pragma once

#include "ui/widgets/user/card_data_source.h"

#include <QPointer>

namespace zeph {

class UserBloc;

/// The user card's source while the main window lives: the signed-in user's own card from
/// `UserBloc` (refreshed through it, rebuilt on its every change), other users' profiles from
/// the source it replaces, with what both users share.
class UserBlocCardDataSource final : public CardDataSource {
    Q_OBJECT

public:
    UserBlocCardDataSource(UserBloc &user, CardDataSource &others, QObject *parent = nullptr);
    void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) override;
    void requestCard(const QString &uid, QObject *context, std::function<void(const UserDetail &, const Shared &)> done) override;
    void refreshSelf() override;
    [[nodiscard]] InfoDetailData selfInfo() const override;

private:
    QPointer<UserBloc> m_user;
    QPointer<CardDataSource> m_others;
};

} // namespace zeph
