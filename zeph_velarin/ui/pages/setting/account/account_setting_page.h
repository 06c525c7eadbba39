#pragma once

#include "ui/pages/setting/account/account_setting_actions.h"
#include "ui/widgets/user/view_sources.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class DisableAccountRow;
class PasswordSettingRow;
class PersonalInfoSetting;
class PhoneSettingRow;
class PlayState;
class UserBloc;
class WxBindingSettingRow;

/// The account page's list: the profile block, the current activity and the security rows.
/// It owns the account actions; going away it closes the web-view window a WeChat binding may
/// have opened (`closeWebView`).
class AccountSettingList final : public QWidget {
    Q_OBJECT
public:
    /// `views`: what the profile card and the activity show people and pictures from.
    AccountSettingList(UserBloc &user, const ViewSources &views, AccountSettingActions::Services services,
                       std::function<void()> closeWebView, QWidget *parent = nullptr);
    ~AccountSettingList() override;

    [[nodiscard]] AccountSettingActions &actions() const { return *m_actions; }
    [[nodiscard]] PersonalInfoSetting *personalInfo() const { return m_personal; }
    [[nodiscard]] PlayState *playState() const { return m_play; }
    [[nodiscard]] PhoneSettingRow *phoneRow() const { return m_phone; }
    [[nodiscard]] PasswordSettingRow *passwordRow() const { return m_password; }
    [[nodiscard]] WxBindingSettingRow *wxRow() const { return m_wx; }
    [[nodiscard]] DisableAccountRow *disableRow() const { return m_disable; }

private:
    std::unique_ptr<AccountSettingActions> m_actions;
    std::function<void()> m_closeWebView;
    PersonalInfoSetting *m_personal = nullptr;
    PlayState *m_play = nullptr;
    PhoneSettingRow *m_phone = nullptr;
    PasswordSettingRow *m_password = nullptr;
    WxBindingSettingRow *m_wx = nullptr;
    DisableAccountRow *m_disable = nullptr;
};

/// "账号设置" as the settings shell places it: the list in a scroll area without a visible bar.
class AccountSettingPage final : public QWidget {
    Q_OBJECT
public:
    AccountSettingPage(UserBloc &user, const ViewSources &views, AccountSettingActions::Services services,
                       std::function<void()> closeWebView, QWidget *parent = nullptr);
    [[nodiscard]] AccountSettingList *list() const { return m_list; }

private:
    AccountSettingList *m_list = nullptr;
};

} // namespace zeph
