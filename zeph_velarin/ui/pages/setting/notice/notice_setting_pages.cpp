#include "ui/pages/setting/notice/notice_setting_pages.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/setting/notification_setting_bloc.h"
#include "logic/bloc/setting/privacy_setting_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/platform/platform.h"
#include "ui/pages/setting/toggle_setting.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/gradient_slider.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace zeph {

namespace {

ui::FixedText *noticeHeading(const QString &text)
{
    return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(16, 500, app_theme::AppColors::textHighlight)});
}

QVBoxLayout *pageColumn(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(48, 10, 48, 10);
    column->setSpacing(16);
    return column;
}

struct NotificationRow {
    UpdateSettingType type;
    const char *label;
};

const NotificationRow kNotificationGroups[3][5] = {
    {{UpdateSettingType::mute, "私信消息"}},
    {{UpdateSettingType::headsetMute, "耳机静音"},
     {UpdateSettingType::cancelHeadsetMute, "取消耳机静音"},
     {UpdateSettingType::microphoneMute, "麦克风静音"},
     {UpdateSettingType::cancelMicrophoneMute, "取消麦克风静音"}},
    {{UpdateSettingType::enterChannelBeep, "进入语音频道"},
     {UpdateSettingType::leaveChannelBeep, "离开语音频道"},
     {UpdateSettingType::personEnterChannelBeep, "其他用户连接"},
     {UpdateSettingType::personLeaveChannelBeep, "其他用户离开"},
     {UpdateSettingType::interactionBeep, "语音频道互动音效"}},
};
const int kGroupSizes[3] = {1, 4, 5};
const char *const kGroupHeadings[3] = {"私信提示音", "耳机与麦克风", "语音音效"};

struct PrivacyRow {
    UpdatePrivacyType type;
    const char *label;
};
const PrivacyRow kPrivacyRows[4] = {{UpdatePrivacyType::notFriendChat, "允许非好友向你发送私信"},
                                    {UpdatePrivacyType::everyoneAdd, "所有人"},
                                    {UpdatePrivacyType::withFriendAdd, "好友的好友"},
                                    {UpdatePrivacyType::areaMemberAdd, "域成员"}};

bool privacyValue(const PrivacySettingState &state, UpdatePrivacyType type)
{
    switch (type) {
    case UpdatePrivacyType::notFriendChat: return state.notFriendChat;
    case UpdatePrivacyType::everyoneAdd: return state.everyoneAdd;
    case UpdatePrivacyType::withFriendAdd: return state.withFriendAdd;
    case UpdatePrivacyType::areaMemberAdd: return state.areaMemberAdd;
    }
    return false;
}

QString siteUrl()
{
    const auto configured = Platform::getEnvironment(QStringLiteral("ZEPH_DEV_SITE_URL"));
    return configured && !configured->isEmpty() ? *configured : QStringLiteral("https://www.wendro.invalid");
}

} // namespace

ToneVolumeSetting::ToneVolumeSetting(NotificationSettingBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(noticeHeading(QStringLiteral("提示音量")));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new ui::FixedText({.text = QStringLiteral("音量调节"),
                                      .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard)}));
    row->addStretch(1);
    row->addWidget(new ui::FixedIcon({.source = QStringLiteral("assets/vectors/mixer/speaker.svg"), .size = 16}));
    m_slider = new ui::GradientSlider(ui::GradientSliderProps{});
    m_slider->setFixedWidth(300);
    row->addWidget(m_slider);
    column->addLayout(row);
    rebuild();
}

void ToneVolumeSetting::rebuild()
{
    if (!m_bloc) {
        return;
    }
    QPointer<NotificationSettingBloc> bloc = m_bloc;
    const double value = m_bloc->state().notificationVolume * 100.0;
    const auto send = [bloc](bool save, qreal v) {
        if (bloc && !bloc->isClosed()) {
            bloc->add(NotificationSettingUpdateNotificationVolume{save, v});
        }
    };
    // The whole part: 49.9 shows 49.
    m_slider->setProps({.min = 0,
                        .max = 100,
                        .value = value,
                        .onChanged = [send](qreal v) { send(false, v); },
                        .onChangeEnd = [send](qreal v) { send(true, v); },
                        .label = QString::number(static_cast<int>(std::floor(value + 1e-9)))});
}

NotificationSettingPage::NotificationSettingPage(NotificationSettingBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    setObjectName(QStringLiteral("NotificationSettingPage"));
    auto *column = pageColumn(this);
    m_volume = new ToneVolumeSetting(bloc);
    column->addWidget(m_volume);
    for (int group = 0; group < 3; ++group) {
        column->addSpacing(8);
        column->addWidget(noticeHeading(QString::fromUtf8(kGroupHeadings[group])));
        for (int i = 0; i < kGroupSizes[group]; ++i) {
            auto *row = new ToggleSetting({.label = QString::fromUtf8(kNotificationGroups[group][i].label)});
            m_rows.append(row);
            column->addWidget(row);
        }
    }
    column->addStretch(1);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &NotificationSettingPage::rebuild);
    rebuild();
}

void NotificationSettingPage::rebuild()
{
    if (!m_bloc) {
        return;
    }
    m_volume->rebuild();
    QPointer<NotificationSettingBloc> bloc = m_bloc;
    const NotificationSettingState &state = m_bloc->state();
    int index = 0;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < kGroupSizes[group]; ++i) {
            const UpdateSettingType type = kNotificationGroups[group][i].type;
            m_rows[index++]->setProps({.label = QString::fromUtf8(kNotificationGroups[group][i].label),
                                       .value = state.isOn(type),
                                       .onChange = [bloc, type](bool value) {
                                           if (bloc && !bloc->isClosed()) {
                                               bloc->add(NotificationSettingUpdateRequest{type, value});
                                           }
                                       }});
        }
    }
}

PrivacySettingPage::PrivacySettingPage(PrivacySettingBloc &bloc, QString siteUrl, std::function<void(const QUrl &)> openUrl,
                                       QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_siteUrl(siteUrl.endsWith(QLatin1Char('/')) ? siteUrl.chopped(1) : siteUrl)
    , m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("PrivacySettingPage"));
    auto *column = pageColumn(this);
    column->addWidget(noticeHeading(QStringLiteral("私信")));
    for (int i = 0; i < 4; ++i) {
        if (i == 1) {
            column->addSpacing(8);
            column->addWidget(noticeHeading(QStringLiteral("谁可以把你添加为好友")));
        }
        auto *row = new ToggleSetting({.label = QString::fromUtf8(kPrivacyRows[i].label)});
        m_rows.append(row);
        column->addWidget(row);
    }
    column->addSpacing(8);
    const QString link = QStringLiteral("<a href=\"%1\" style=\"color:#%2;text-decoration:none\">%3</a>");
    const QString color = QString::number(app_theme::AppColors::textHighlight & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'));
    auto *agreement = new QLabel(QStringLiteral("点击查看我们的") + link.arg(QStringLiteral("service"), color, QStringLiteral("用户协议"))
                                 + QStringLiteral("和") + link.arg(QStringLiteral("privacy"), color, QStringLiteral("隐私政策")));
    agreement->setObjectName(QStringLiteral("agreementLine"));
    agreement->setTextFormat(Qt::RichText);
    agreement->setStyleSheet(QStringLiteral("color:#%1;font-size:12px").arg(
        QString::number(app_theme::AppColors::textStandard & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'))));
    connect(agreement, &QLabel::linkActivated, this, &PrivacySettingPage::openAgreement);
    column->addWidget(agreement);
    column->addStretch(1);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &PrivacySettingPage::rebuild);
    rebuild();
}

void PrivacySettingPage::openAgreement(const QString &which) const
{
    if (which != QLatin1String("service") && which != QLatin1String("privacy")) {
        return;
    }
    if (m_openUrl) {
        m_openUrl(QUrl(m_siteUrl + QStringLiteral("/agreement/") + which));
    }
}

void PrivacySettingPage::rebuild()
{
    if (!m_bloc) {
        return;
    }
    QPointer<PrivacySettingBloc> bloc = m_bloc;
    const PrivacySettingState &state = m_bloc->state();
    for (int i = 0; i < 4; ++i) {
        const UpdatePrivacyType type = kPrivacyRows[i].type;
        m_rows[i]->setProps({.label = QString::fromUtf8(kPrivacyRows[i].label),
                             .value = privacyValue(state, type),
                             .onChange = [bloc, type](bool value) {
                                 if (bloc && !bloc->isClosed()) {
                                     bloc->add(PrivacySettingUpdateRequest{type, value});
                                 }
                             }});
    }
}

void installNoticeSettingPages(MainWindowPages &pages)
{
    auto &routes = pages.settingRoutes;
    routes.append({QStringLiteral("/setting/notification"), [](MainBlocsProvider &provider) -> QWidget * {
                       auto *holder = provider.holderAs<NotificationSettingHolder>(MainHolderRow::notificationSetting);
                       return holder != nullptr ? new NotificationSettingPage(holder->bloc()) : nullptr;
                   }});
    routes.append({QStringLiteral("/setting/privacy"), [](MainBlocsProvider &provider) -> QWidget * {
                       auto *holder = provider.holderAs<PrivacySettingHolder>(MainHolderRow::privacySetting);
                       return holder != nullptr ? new PrivacySettingPage(holder->bloc(), siteUrl(),
                                                                         [](const QUrl &url) { QDesktopServices::openUrl(url); })
                                                : nullptr;
                   }});
}

} // namespace zeph
