#include "gallery_voice_settings.h"

#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/trtc/trtc.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/setting/notification_setting_bloc.h"
#include "logic/bloc/setting/privacy_setting_bloc.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "ui/pages/setting/notice/notification_setting_page.h"
#include "ui/pages/setting/notice/privacy_setting_page.h"
#include "ui/pages/setting/voice/hotkey_binding_rows.h"
#include "ui/pages/setting/voice/hotkey_input.h"
#include "ui/pages/setting/voice/voice_setting_page.h"

#include <QEnterEvent>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

/// A page on the settings ground at the size the settings window gives it.
QWidget *voiceSettingsFramed(QWidget *page, QSize size)
{
    auto *frame = new QWidget;
    frame->setFixedSize(size);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    frame->setPalette(palette);
    page->setParent(frame);
    page->resize(size);
    return frame;
}

/// Mixer holders without a room, each seeded with one state, kept until the sheets are written.
class VoiceSettingsMixers {
public:
    MixerContext make(const std::function<void(MixerState &)> &change)
    {
        MixerBloc::Services services;
        services.engine = &m_engine;
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        m_mixers.push_back(std::make_unique<MixerBloc>(SessionContext::application(), services));
        MixerState state;
        // Codes named without the hook's key table.
        state.speechHotkeyCode = {-41};
        state.microphoneHotkeyCode = {162, 164};
        change(state);
        m_mixers.back()->seedForPreview(state);
        MixerContext context;
        context.mixer = m_mixers.back().get();
        context.isFloating = [] { return false; };
        return context;
    }
    ~VoiceSettingsMixers()
    {
        for (auto &mixer : m_mixers) {
            mixer->close();
        }
        QCoreApplication::sendPostedEvents();
    }
    TRTC &engine() { return m_engine; }

private:
    TRTC m_engine{[] { return nullptr; }};
    std::vector<std::unique_ptr<MixerBloc>> m_mixers;
};

} // namespace

namespace gallery {

bool voiceSettingsSheets(const QString &out)
{
    QTemporaryDir dir;
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    bloc::Storage::install(bloc::Storage::open(dir.filePath(QStringLiteral("state"))));
    timing::ScopedTimeScale quick{0.01};
    bool ok = true;
    {
        NotificationSettingBloc loaded(NotificationDataProvider::instance());
        waitOrTimeout([&] { return loaded.loaded() && !loaded.isBusy(); });
        QWidget *asLoaded = grabStill(voiceSettingsFramed(new NotificationSettingPage(loaded), QSize(720, 760)), 120);
        loaded.add(NotificationSettingUpdateRequest{UpdateSettingType::mute, !loaded.state().isOn(UpdateSettingType::mute)});
        loaded.add(NotificationSettingUpdateRequest{UpdateSettingType::interactionBeep, false});
        loaded.add(NotificationSettingUpdateNotificationVolume{false, 35});
        waitOrTimeout([&] { return !loaded.state().isOn(UpdateSettingType::interactionBeep) && !loaded.isBusy(); });
        QWidget *changed = grabStill(voiceSettingsFramed(new NotificationSettingPage(loaded), QSize(720, 760)), 300);
        GallerySheet sheet(QStringLiteral("通知设置"), {QStringLiteral("读取后"), QStringLiteral("改动后 (音量 35)")});
        sheet.addRow(QString(), {{asLoaded, Drive::none}, {changed, Drive::none}});
        sheet.show();
        ok = sheet.save(out, QStringLiteral("notification_setting_page")) && ok;
        loaded.close();
    }
    {
        static SettingsProvider settings;
        PrivacySettingBloc privacy(settings);
        const auto page = [&privacy](int settleMs) {
            return grabStill(voiceSettingsFramed(new PrivacySettingPage(privacy, QStringLiteral("https://www.wendro.invalid"), [](const QUrl &) {}),
                                    QSize(720, 420)),
                             settleMs);
        };
        waitOrTimeout([&] { return !privacy.isBusy(); }, 1000);
        QWidget *asLoaded = page(150);
        privacy.add(PrivacySettingUpdateRequest{UpdatePrivacyType::areaMemberAdd, !privacy.state().areaMemberAdd});
        waitOrTimeout([&] { return !privacy.isBusy(); }, 1000);
        QWidget *changed = page(300);
        GallerySheet sheet(QStringLiteral("隐私设置"), {QStringLiteral("读取后"), QStringLiteral("切换“域成员”后")});
        sheet.addRow(QString(), {{asLoaded, Drive::none}, {changed, Drive::none}});
        sheet.show();
        ok = sheet.save(out, QStringLiteral("privacy_setting_page")) && ok;
        privacy.close();
    }
    {
        VoiceSettingsMixers mixers;
        VoiceSettingBloc listed(&mixers.engine());
        VoiceSettingState devices;
        devices.microphoneDeviceList = {{"tone", "测试音调", true}, {"tone", "测试音调", false}, {"usb", "USB 麦克风", false}};
        devices.selectedMicrophoneDeviceId = QStringLiteral("default");
        devices.headsetDeviceList = {{"out", "扬声器一", true}, {"out", "扬声器一", false}};
        devices.selectedHeadsetDeviceId = QStringLiteral("default");
        listed.seedForPreview(devices);
        VoiceSettingBloc none(&mixers.engine());
        none.seedForPreview(VoiceSettingState{});
        const QSize size(720, 1320);
        QWidget *testing = grabStill(voiceSettingsFramed(new VoiceSettingPage(mixers.make([](MixerState &s) {
                                                                     s.isTesterRecording = true;
                                                                     s.microphoneTesterVolume = 0.5;
                                                                 }),
                                                                 listed),
                                            size),
                                     150);
        QWidget *empty = grabStill(voiceSettingsFramed(new VoiceSettingPage(mixers.make([](MixerState &s) {
                                                                   s.isFreeSpeech = false;
                                                                   s.echoCancellation = false;
                                                                   s.hotkeyRecordingType = HotkeyRecordingType::headset;
                                                                   s.headsetHotkeyCode = {160};
                                                               }),
                                                               none),
                                          size),
                                   150);
        GallerySheet sheet(QStringLiteral("语音设置"), {QStringLiteral("有设备，试麦中 (50)"),
                                                        QStringLiteral("无设备，按键说话，录制扬声器快捷键")});
        sheet.addRow(QString(), {{testing, Drive::none}, {empty, Drive::none}});
        sheet.show();
        ok = sheet.save(out, QStringLiteral("voice_setting_page")) && ok;

        QList<HotkeyBindingRow *> hoveredRows;
        GallerySheet rows(QStringLiteral("快捷键行"), {QStringLiteral("静止"), QStringLiteral("悬停"), QStringLiteral("录制中")});
        const auto row = [&](const QString &label, const std::function<void(MixerState &)> &change) {
            MixerContext idle = mixers.make(change);
            MixerContext recording = mixers.make([&change](MixerState &s) {
                change(s);
                s.hotkeyRecordingType = HotkeyRecordingType::microphone;
            });
            auto *hovered = new MicrophoneHotkeyRow(idle);
            hoveredRows.append(hovered);
            rows.addRow(label, {{new MicrophoneHotkeyRow(idle), Drive::none},
                                {hovered, Drive::none},
                                {new MicrophoneHotkeyRow(recording), Drive::none}});
        };
        row(QStringLiteral("未设置"), [](MixerState &s) { s.microphoneHotkeyCode = {}; });
        row(QStringLiteral("LCTRL+LALT"), [](MixerState &) {});
        row(QStringLiteral("mouse 3"), [](MixerState &s) { s.microphoneHotkeyCode = {-41}; });
        rows.show();
        // The hover lives in the control inside the row.
        for (HotkeyBindingRow *hovered : hoveredRows) {
            QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), hovered->input()->mapToGlobal(QPointF(20, 20)));
            QCoreApplication::sendEvent(hovered->input(), &enter);
        }
        ok = rows.save(out, QStringLiteral("hotkey_rows")) && ok;
        listed.close();
        none.close();
    }
    bloc::Storage::install(nullptr);
    AuthDataProvider::instance().clear();
    return ok;
}

} // namespace gallery
