#include "ui/pages/setting/system_setting_page.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/setting/setting_bloc.h"
#include "ui/pages/setting/toggle_setting.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QVBoxLayout>

namespace zeph {

SystemSettingPage::SystemSettingPage(SettingBloc &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(&settings)
{
    setObjectName(QStringLiteral("SystemSettingPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 10, 48, 10);
    column->setSpacing(16);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("通用"), .style = app_theme::AppTextStyle::of(16, 500, app_theme::AppColors::textHighlight)}));
    m_autoStart = new ToggleSetting({});
    m_minimize = new ToggleSetting({});
    column->addWidget(m_autoStart);
    column->addWidget(m_minimize);
    column->addStretch(1);
    connect(&settings, &bloc::BlocBase::stateChanged, this, &SystemSettingPage::rebuild);
    rebuild();
}

void SystemSettingPage::rebuild()
{
    if (!m_settings) {
        return;
    }
    QPointer<SettingBloc> settings = m_settings;
    const SettingState &state = m_settings->state();
    m_autoStart->setProps({.label = QStringLiteral("开机自动启动"),
                           .value = state.autoStart,
                           .onChange = [settings](bool value) {
                               if (settings && !settings->isClosed()) {
                                   settings->add(SettingAutoStart{value});
                               }
                           }});
    m_minimize->setProps({.label = QStringLiteral("关闭时最小化到托盘"),
                          .value = state.minimizeWhenExit,
                          .onChange = [settings](bool value) {
                              if (settings && !settings->isClosed()) {
                                  settings->add(SettingMinimizeWhenExit{value});
                              }
                          }});
}

} // namespace zeph
