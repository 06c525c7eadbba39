#include "gallery_mixer.h"

#include "gallery_sheet.h"

#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/session_context.h"
#include "data/data/user_voice_provider.h"
#include "data/sdk/trtc/trtc.h"
#include "env_service/env_service.h"
#include "env_service/env_table.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "ui/pages/mixer/disabled_tooltip.h"
#include "ui/pages/mixer/mixer.h"
#include "ui/pages/mixer/mixer_setting_panel.h"
#include "ui/pages/mixer/mixer_tooltip.h"
#include "ui/pages/mixer/popup_bar.h"
#include "ui/pages/mixer/remote_user_volume_bar.h"
#include "ui/pages/mixer/speaker_icon_wrapper.h"
#include "ui/pages/mixer/volume_bar.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

void mixerSettle(int ms = 80)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

/// Mixer holders without a room, each seeded with one state; they live until the sheets are
/// written.
class Mixers {
public:
    Mixers()
    {
        bloc::Storage::install(bloc::Storage::open(m_dir.filePath(QStringLiteral("state"))));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    }
    ~Mixers()
    {
        for (auto &mixer : m_mixers) {
            mixer->close();
        }
        m_mixers.clear();
        QCoreApplication::sendPostedEvents();
        bloc::Storage::install(nullptr);
        AuthDataProvider::instance().clear();
    }
    MixerContext make(const std::function<void(MixerState &)> &change, bool floating = false)
    {
        MixerBloc::Services services;
        services.engine = &m_engine;
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        m_mixers.push_back(std::make_unique<MixerBloc>(SessionContext::application(), services));
        // Each strip from the first-start state: the store would hand the previous one's on.
        MixerState state;
        state.speechHotkeyCode = {113};
        state.canFirstSpeechWithButton = false;
        change(state);
        m_mixers.back()->seedForPreview(state);
        MixerContext context;
        context.mixer = m_mixers.back().get();
        context.isFloating = [floating] { return floating; };
        return context;
    }
    TRTC &engine() { return m_engine; }

private:
    QTemporaryDir m_dir;
    TRTC m_engine{[] { return nullptr; }};
    std::vector<std::unique_ptr<MixerBloc>> m_mixers;
};

void inChannel(MixerState &s, int delay)
{
    s.voiceEntered = true;
    s.channelId = QStringLiteral("v1");
    s.channelAreaId = QStringLiteral("20001");
    s.channelName = QStringLiteral("语音一");
    s.connectionStatus = ConnectionStatus::succeed;
    s.networkDelay = std::chrono::milliseconds(delay);
}

QWidget *strip(Mixers &mixers, const std::function<void(MixerState &)> &change)
{
    return new Mixer(mixers.make(change), QStringLiteral("10001"), nullptr, gallery::appViews().users, gallery::appViews().images);
}

} // namespace

namespace gallery {

bool mixerSheets(const QString &out)
{
    timing::ScopedTimeScale quick{0.01};
    Mixers mixers;
    bool ok = true;
    {
        GallerySheet sheet(QStringLiteral("语音条"), {QStringLiteral("静止"), QStringLiteral("悬停")});
        const auto row = [&](const QString &label, const std::function<void(MixerState &)> &change) {
            sheet.addRow(label, {{strip(mixers, change), Drive::none}, {strip(mixers, change), Drive::hover}});
        };
        row(QStringLiteral("未进频道"), [](MixerState &) {});
        row(QStringLiteral("已连接 42ms"), [](MixerState &s) { inChannel(s, 42); });
        row(QStringLiteral("延迟 150ms"), [](MixerState &s) { inChannel(s, 150); });
        row(QStringLiteral("延迟 400ms"), [](MixerState &s) { inChannel(s, 400); });
        row(QStringLiteral("闭麦 关扬声器"), [](MixerState &s) {
            inChannel(s, 42);
            s.microphoneEnabled = false;
            s.headsetEnabled = false;
        });
        row(QStringLiteral("按键说话 说话中"), [](MixerState &s) {
            inChannel(s, 42);
            s.isFreeSpeech = false;
            s.realtimeVolume = 0.5;
        });
        row(QStringLiteral("自由发言 说话中"), [](MixerState &s) {
            inChannel(s, 42);
            s.realtimeVolume = 0.5;
        });
        row(QStringLiteral("被静音"), [](MixerState &s) {
            inChannel(s, 42);
            s.forceMutedEndTime = QDateTime::currentMSecsSinceEpoch() + 65'500;
        });
        sheet.show();
        mixerSettle();
        ok = sheet.save(out, "mixer_strip") && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("语音条弹层"), {QStringLiteral("A")});
        sheet.addRow(QStringLiteral("麦克风音量 0.65"), {{new PopupBar(new VolumeBar({.value = 130, .max = 200})), Drive::none}});
        sheet.addRow(QStringLiteral("扬声器音量 1.0"), {{new PopupBar(new VolumeBar({.value = 120, .max = 120})), Drive::none}});
        MixerContext banned = mixers.make([](MixerState &s) {
            inChannel(s, 42);
            s.forceMutedEndTime = QDateTime::currentMSecsSinceEpoch() + 65'500;
        });
        sheet.addRow(QStringLiteral("被静音"), {{new PopupBar(new DisabledTooltip(banned)), Drive::none}});
        MixerContext levelMuted = mixers.make([](MixerState &s) {
            inChannel(s, 42);
            s.level = 2;
            s.channelDisableVoice = {2};
        });
        sheet.addRow(QStringLiteral("身份组禁言"), {{new PopupBar(new DisabledTooltip(levelMuted)), Drive::none}});
        sheet.show();
        mixerSettle();
        ok = sheet.save(out, "mixer_popups") && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("语音设置面板"), {QStringLiteral("普通"), QStringLiteral("开发者 (频道中)")});
        MixerContext plain = mixers.make([](MixerState &) {});
        auto *plainPanel = new MixerSettingPanel(plain, {});
        QTemporaryDir dir;
        env_service::EnvMap env;
        env.set(QStringLiteral("ZEPH_DEV_ENABLE_MIXER_MORE_ACTIONS"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(env, dir.filePath(QStringLiteral("wendro")));
        env_service::EnvTable::instance().ensureSync();
        MixerContext more = mixers.make([](MixerState &s) {
            inChannel(s, 42);
            s.isFreeSpeech = false;
            s.speechHotkeyCode = {};
            s.microphoneBoost = true;
        });
        sheet.addRow(QString(), {{plainPanel, Drive::none}, {new MixerSettingPanel(more, {}), Drive::hover}});
        sheet.show();
        mixerSettle();
        ok = sheet.save(out, "mixer_panel") && ok;
        env_service::EnvTable::instance().resetForTest();
    }
    {
        GallerySheet sheet(QStringLiteral("成员音量"), {QStringLiteral("A"), QStringLiteral("B")});
        UserVoiceProvider &voices = UserVoiceProvider::instance();
        voices.updateUserVoice(QStringLiteral("10003"), false, 0.8);
        sheet.addRow(QStringLiteral("用户音量 新用户 / 已静音"),
                     {{new RemoteUserVolumeBar({.uid = QStringLiteral("10002")}, &voices), Drive::none},
                      {new RemoteUserVolumeBar({.uid = QStringLiteral("10003")}, &voices), Drive::none}});
        sheet.addRow(QStringLiteral("扬声器图标"), {{new SpeakerIconWrapper(QStringLiteral("10002"), {}, voices), Drive::hover},
                                                   {new SpeakerIconWrapper(QStringLiteral("10003"), {}, voices), Drive::none}});
        sheet.show();
        mixerSettle();
        ok = sheet.save(out, "mixer_user_volume") && ok;
    }
    // The voice settings page has its sheet with the other settings pages (voice_setting_page).
    return ok;
}

} // namespace gallery
