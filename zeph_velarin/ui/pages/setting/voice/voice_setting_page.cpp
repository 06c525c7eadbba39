#include "ui/pages/setting/voice/voice_setting_page.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "data/sdk/rtc/rtc_service.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "logic/bloc/voice_setting/voice_setting_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/mixer/mixer_install.h"
#include "ui/pages/setting/voice/hotkey_setting.h"
#include "ui/pages/setting/voice/microphone_tester_row.h"
#include "ui/pages/setting/voice/voice_device_setting_row.h"
#include "ui/pages/setting/voice/voice_speech_mode_setting.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/microphone_tester/microphone_tester.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace zeph {

namespace {

ui::FixedText *heading(const QString &text)
{
    return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(16, 500, app_theme::AppColors::textHighlight)});
}

} // namespace

VoiceSettingPage::VoiceSettingPage(MixerContext context, VoiceSettingBloc &devices, VoiceVolumeSource volumes, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("VoiceSettingPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("voiceSettingScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme{}));
    outer->addWidget(scroll);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("voiceSettingBody"));
    scroll->setWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(48, 10, 48, 40);
    column->setSpacing(16);
    const auto addHeading = [&](const QString &text) {
        column->addSpacing(8);
        column->addWidget(heading(text));
        m_headings.append(text);
    };

    m_microphone = new VoiceDeviceSettingRow(m_context, devices, VoiceDeviceType::microphone, QStringLiteral("麦克风"));
    column->addWidget(m_microphone);
    m_headset = new VoiceDeviceSettingRow(m_context, devices, VoiceDeviceType::headset, QStringLiteral("扬声器"));
    column->addWidget(m_headset);
    addHeading(QStringLiteral("麦克风测试"));
    m_testerRow = new MicrophoneTesterRow(m_context);
    column->addWidget(m_testerRow);
    column->addSpacing(8);
    m_speechMode = new VoiceSpeechModeSetting(m_context);
    column->addWidget(m_speechMode);
    addHeading(QStringLiteral("快捷键"));
    m_hotkeys = new HotKeySetting(m_context);
    column->addWidget(m_hotkeys);
    addHeading(QStringLiteral("语音改善"));
    m_improvements = new AdvancedVoiceSetting(m_context, &devices, std::move(volumes));
    column->addWidget(m_improvements);
    column->addStretch(1);
}

VoiceDeviceSettingRow *VoiceSettingPage::deviceRow(VoiceDeviceType type) const
{
    return type == VoiceDeviceType::microphone ? m_microphone : m_headset;
}

MicrophoneTester *VoiceSettingPage::tester() const { return m_testerRow->tester(); }

VoiceSettingPage::~VoiceSettingPage() { stopTester(); }

void VoiceSettingPage::stopTester() const
{
    if (m_context.mixer && !m_context.mixer->isClosed() && m_context.state().isTesterRecording) {
        m_context.send(StopMicTester{});
    }
}

void VoiceSettingPage::hideEvent(QHideEvent *event)
{
    stopTester();
    QWidget::hideEvent(event);
}

void installVoiceSettingPage(MainWindowPages &pages)
{
    pages.settingRoutes.append(
        {VoiceSettingPage::kRoute, [](MainBlocsProvider &provider) -> QWidget * {
             auto *devices = provider.holderAs<VoiceSettingHolder>(MainHolderRow::voiceSetting);
             MixerContext context = mixerContextOf(provider);
             if (devices == nullptr || !context.mixer) {
                 return nullptr;
             }
             VoiceVolumeSource volumes{&RTCService().engine(), provider.session().identity().uid()};
             return new VoiceSettingPage(std::move(context), *devices->bloc(), std::move(volumes));
         }});
}

} // namespace zeph
