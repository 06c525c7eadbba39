#include "ui/pages/mixer/mixer_setting_title.h"

#include "app_theme/app_colors.h"
#include "app_theme/mixer_colors.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QVBoxLayout>

namespace zeph {

using app_theme::MixerColors;

QString MixerSettingTitle::statusText(ConnectionStatus status)
{
    switch (status) {
    case ConnectionStatus::succeed:
        return QStringLiteral("语音已连接");
    case ConnectionStatus::connecting:
        return QStringLiteral("语音连接中");
    case ConnectionStatus::failed:
        return QStringLiteral("语音连接失败");
    case ConnectionStatus::unconnected:
        break;
    }
    return QStringLiteral("语音未连接");
}

QColor MixerSettingTitle::statusColor(ConnectionStatus status, NetworkDelayState delay)
{
    if (status == ConnectionStatus::connecting) {
        return QColor::fromRgba(MixerColors::statusGood);
    }
    if (status == ConnectionStatus::failed) {
        return QColor::fromRgba(app_theme::AppColors::textDisabled);
    }
    switch (delay) {
    case NetworkDelayState::middle:
        return QColor::fromRgba(MixerColors::middle);
    case NetworkDelayState::bad:
        return QColor::fromRgba(MixerColors::bad);
    case NetworkDelayState::good:
    case NetworkDelayState::unknown:
        break;
    }
    return QColor::fromRgba(MixerColors::statusGood);
}

MixerSettingTitle::MixerSettingTitle(const MixerState &state, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixerSettingTitle"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 4);
    column->setSpacing(4);
    const auto style = app_theme::AppTextStyle::standard().withSize(12);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("通话中频道：") + state.channelName,
                                         .style = style.withColor(QColor::fromRgba(app_theme::AppColors::textStandard)),
                                         .height = 18,
                                         .maxLines = 1}));
    const QColor colour = statusColor(state.connectionStatus, state.networkDelayState());
    column->addWidget(new ui::FixedText(
        {.text = statusText(state.connectionStatus) + QLatin1Char(' ') + QString::number(state.networkDelay.count()) + QStringLiteral("ms"),
         .style = style.withColor(colour),
         .height = 18,
         .maxLines = 1}));
}

} // namespace zeph
