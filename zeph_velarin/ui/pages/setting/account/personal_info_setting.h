#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace zeph {

class AccountSettingActions;
class AccountValueRow;
class InfoDetailWidget;
class UserBloc;
struct UserState;

/// The profile block: the editable user card (its avatar and banner start the picture changes)
/// and the name, id and introduction rows. Rebuilt on every change of the user's state.
class PersonalInfoSetting final : public QWidget {
    Q_OBJECT
public:
    PersonalInfoSetting(UserBloc &user, AccountSettingActions &actions, QWidget *parent = nullptr);

    [[nodiscard]] InfoDetailWidget *card() const { return m_card; }
    [[nodiscard]] AccountValueRow *nameRow() const { return m_name; }
    [[nodiscard]] AccountValueRow *idRow() const { return m_id; }
    [[nodiscard]] AccountValueRow *introductionRow() const { return m_introduction; }

private:
    void render(const UserState &state);

    QPointer<UserBloc> m_user;
    AccountSettingActions &m_actions;
    QHBoxLayout *m_row = nullptr;
    InfoDetailWidget *m_card = nullptr;
    AccountValueRow *m_name = nullptr;
    AccountValueRow *m_id = nullptr;
    AccountValueRow *m_introduction = nullptr;
};

} // namespace zeph
