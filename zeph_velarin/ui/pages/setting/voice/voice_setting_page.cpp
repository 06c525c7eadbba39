#include "ui/pages/setting/voice/voice_setting_page.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "logic/bloc/voice_setting/voice_setting_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/hotkey/key_code_ext_on_set_int.h"
#include "ui/pages/mixer/debug_voice_button.h"
#include "ui/pages/mixer/mixer_install.h"
#include "ui/pages/mixer/mixer_setting_toggle.h"
#include "ui/pages/setting/voice/hotkey_input.h"
#include "ui/pages/setting/voice/hotkey_setting.h"
#include "ui/pages/setting/voice/voice_device_selector.h"
#include "ui/pages/setting/voice/voice_device_volume_slider.h"
#include "ui/pages/setting/voice/voice_input_sensitivity.h"
#include "ui/pages/setting/voice/voice_quality_switcher.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/widgets/microphone_tester/microphone_tester.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zeph {

namespace {

QWidget *heading(const QString &text, int size = 14)
{
    return new ui::FixedText({.text = text,
                              .style = app_theme::AppTextStyle::standard().withSize(size).withColor(
                                  QColor::fromRgba(size > 14 ? app_theme::AppColors::textHighlight : app_theme::AppColors::textSecondary)),
                              .height = size + 8,
                              .maxLines = 1});
}

QWidget *deviceRow(const MixerContext &context, VoiceSettingBloc &devices, VoiceDeviceType type)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(new VoiceDeviceSelector(devices, type));
    layout->addWidget(new ui::FixedIcon({.source = type == VoiceDeviceType::microphone ? QStringLiteral("assets/vectors/mixer/mic.svg")
                                                                                        : QStringLiteral("assets/vectors/mixer/headphone.svg"),
                                         .size = 20}));
    layout->addWidget(new VoiceDeviceVolumeSlider(context, type));
    layout->addStretch(1);
    return row;
}

} // namespace

VoiceSettingPage::VoiceSettingPage(MixerContext context, VoiceSettingBloc &devices, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("VoiceSettingPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme{}));
    outer->addWidget(scroll);
    auto *body = new QWidget;
    scroll->setWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(40, 56, 40, 40);
    column->setSpacing(12);
    column->addWidget(heading(QStringLiteral("语音设置"), 20));
    column->addSpacing(8);
    column->addWidget(heading(QStringLiteral("输入设备")));
    column->addWidget(deviceRow(m_context, devices, VoiceDeviceType::microphone));
    column->addWidget(heading(QStringLiteral("输出设备")));
    column->addWidget(deviceRow(m_context, devices, VoiceDeviceType::headset));
    column->addSpacing(8);
    column->addWidget(heading(QStringLiteral("麦克风测试")));
    m_tester = new MicrophoneTester({.start = [context = m_context] { context.send(StartMicTester{}); },
                                     .stop = [context = m_context] { context.send(StopMicTester{}); }});
    column->addWidget(m_tester);
    column->addSpacing(8);
    column->addWidget(heading(QStringLiteral("发言方式")));
    auto *freeSpeech = new MixerSettingToggle({.title = QStringLiteral("自由发言")});
    auto *pushToTalk = new MixerSettingToggle({.title = QStringLiteral("按键说话")});
    freeSpeech->setFixedWidth(HotkeyInput::kWidth);
    pushToTalk->setFixedWidth(HotkeyInput::kWidth);
    column->addWidget(freeSpeech);
    column->addWidget(pushToTalk);
    auto *speechKey = new HotkeyInput({});
    speechKey->setObjectName(QStringLiteral("speechHotkey"));
    column->addWidget(speechKey);
    column->addSpacing(8);
    column->addWidget(heading(QStringLiteral("快捷键")));
    column->addWidget(new HotKeySetting(m_context));
    column->addSpacing(8);
    column->addWidget(new VoiceQualitySwitcher(devices));
    column->addWidget(new VoiceInputSensitivity(devices));
#ifndef WENDRO_RELEASE_BUILD
    if (env_service::EnvService::enableVoiceSettingDebug()) {
        column->addWidget(new DebugVoiceButton(m_context));
    }
#endif
    column->addStretch(1);
    if (m_context.mixer) {
        bloc::observe(*m_context.mixer, this, [this, freeSpeech, pushToTalk, speechKey](const MixerState &state) {
            m_tester->setTesting(state.isTesterRecording);
            m_tester->setLevel(state.microphoneTesterVolume);
            const MixerContext context = m_context;
            freeSpeech->setProps({.title = QStringLiteral("自由发言"),
                                  .checked = state.isFreeSpeech,
                                  .onChanged = [context](bool) { context.send(MixerSpeechModeChanged{true}); }});
            pushToTalk->setProps({.title = QStringLiteral("按键说话"),
                                  .checked = !state.isFreeSpeech,
                                  .onChanged = [context](bool) { context.send(MixerSpeechModeChanged{false}); }});
            speechKey->setProps({.keys = state.speechHotkeyName(),
                                 .hasKeys = !state.speechHotkeyCode.isEmpty(),
                                 .recording = state.hotkeyRecordingType == HotkeyRecordingType::speech,
                                 .onStartRecording = [context] { context.send(MixerHotkeyCodeStartRecording{HotkeyRecordingType::speech}); },
                                 .onClear = [context] { context.send(MixerHotkeyCodeClear{HotkeyRecordingType::speech}); }});
        });
    }
}

void VoiceSettingPage::hideEvent(QHideEvent *event)
{
    // Leaving the page ends a running microphone test.
    if (m_context.state().isTesterRecording) {
        m_context.send(StopMicTester{});
    }
    QWidget::hideEvent(event);
}

void installVoiceSettingPage()
{
    MainWindowPages::installed().settingRoutes.append(
        {VoiceSettingPage::kRoute, [](MainBlocsProvider &provider) -> QWidget * {
             auto *devices = provider.holderAs<VoiceSettingHolder>(MainHolderRow::voiceSetting);
             MixerContext context = mixerContextOf(provider);
             if (devices == nullptr || !context.mixer) {
                 return nullptr;
             }
             return new VoiceSettingPage(std::move(context), *devices->bloc());
         }});
}

} // namespace zeph
