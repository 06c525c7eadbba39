#include "ui/pages/setting/account/account_setting_page.h"

#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "logic/bloc/user/user_bloc.h"
#include "ui/pages/setting/account/account_setting_rows.h"
#include "ui/pages/setting/account/personal_info_setting.h"
#include "ui/pages/setting/account/play_state.h"

#include <QScrollArea>
#include <QVBoxLayout>


namespace zeph {

AccountSettingList::AccountSettingList(UserBloc &user, const ViewSources &views, AccountSettingActions::Services services,
                                       std::function<void()> closeWebView, QWidget *parent)
    : QWidget(parent)
    , m_closeWebView(std::move(closeWebView))
{
    setObjectName(QStringLiteral("accountSettingList"));
    if (!services.user) {
        services.user = &user;
    }
    if (!services.showVipDialog) {
        services.showVipDialog = noVipDialog();
    }
    m_actions = std::make_unique<AccountSettingActions>(this, std::move(services));
    AccountSettingActions *actions = m_actions.get();
    const AccountSecurityDialogs &security = actions->services().security;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 10, 48, 40);
    // The scroll area never squeezes the list below what its rows need.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->setSpacing(28);
    m_personal = new PersonalInfoSetting(user, *actions, views.images, views.users);
    column->addWidget(m_personal);
    m_play = new PlayState(user, views.images);
    column->addWidget(m_play);

    // A row whose dialog body is not installed keeps its button disabled.
    const auto when = [](bool present, std::function<void()> action) { return present ? action : std::function<void()>(); };
    m_phone = new PhoneSettingRow(when(bool(security.updatePhone), [actions] { actions->showUpdatePhone(); }));
    m_password = new PasswordSettingRow(when(bool(security.updatePassword), [actions] { actions->showUpdatePassword(); }));
    const bool wx = security.bindWx && security.unbindWx;
    m_wx = new WxBindingSettingRow(wx ? std::function<void(bool)>([actions](bool bound) { actions->showWxDialog(bound); })
                                      : std::function<void(bool)>());
    m_disable = new DisableAccountRow(when(bool(security.disable), [actions] { auto asking = actions->showDisable(); }));
    for (QWidget *row : {static_cast<QWidget *>(m_phone), static_cast<QWidget *>(m_password), static_cast<QWidget *>(m_wx),
                         static_cast<QWidget *>(m_disable)}) {
        column->addWidget(row);
    }
    column->addStretch(1);

    QPointer<UserBloc> holder(&user);
    const auto render = [this, holder] {
        if (!holder) {
            return;
        }
        m_phone->render(holder->state());
        m_password->render(holder->state());
        m_wx->render(holder->state());
    };
    connect(&user, &bloc::BlocBase::stateChanged, this, render);
    render();
}

AccountSettingList::~AccountSettingList()
{
    if (m_closeWebView) {
        m_closeWebView();
    }
}

AccountSettingPage::AccountSettingPage(UserBloc &user, const ViewSources &views, AccountSettingActions::Services services,
                                       std::function<void()> closeWebView, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountSettingPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    m_list = new AccountSettingList(user, views, std::move(services), std::move(closeWebView));
    scroll->setWidget(m_list);
    layout->addWidget(scroll);
}

} // namespace zeph
