#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace zeph {

class AccountSettingActions;
class AccountValueRow;
class ImageSource;
class InfoDetailWidget;
class UserBloc;
class UserSource;
struct UserState;

/// The profile block: the editable user card (its avatar and banner start the picture changes)
/// and the name, id and introduction rows. Rebuilt on every change of the user's state.
class PersonalInfoSetting final : public QWidget {
    Q_OBJECT
public:
    /// `images`, `users`: what the card shows its pictures and people from.
    PersonalInfoSetting(UserBloc &user, AccountSettingActions &actions, ImageSource &images, UserSource &users,
                        QWidget *parent = nullptr);

    [[nodiscard]] InfoDetailWidget *card() const { return m_card; }
    [[nodiscard]] AccountValueRow *nameRow() const { return m_name; }
    [[nodiscard]] AccountValueRow *idRow() const { return m_id; }
    [[nodiscard]] AccountValueRow *introductionRow() const { return m_introduction; }

private:
    void render(const UserState &state);

    QPointer<UserBloc> m_user;
    AccountSettingActions &m_actions;
    ImageSource &m_images;
    UserSource &m_users;
    QHBoxLayout *m_row = nullptr;
    InfoDetailWidget *m_card = nullptr;
    AccountValueRow *m_name = nullptr;
    AccountValueRow *m_id = nullptr;
    AccountValueRow *m_introduction = nullptr;
};

} // namespace zeph
