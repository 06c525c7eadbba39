#include "gallery_voice_floating.h"

#include "gallery_sheet.h"

#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/trtc/trtc.h"
#include "etc/network/network_service.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/cubit/internet/floating_window_tooltip_cubit.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list_cell.h"
#include "ui/pages/voice_floating_window/voice_floating_member_cell_layout_wrapper.h"
#include "ui/pages/voice_floating_window/voice_floating_window.h"
#include "ui/pages/voice_floating_window/voice_floating_window_bloc_provider.h"
#include "ui/pages/voice_floating_window/voice_floating_window_layout.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_button.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_mixin.h"
#include "ui/widgets/user/user_source.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

void voiceFloatingSettle(int ms = 120)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

QString voiceFloatingPortrait(int seed)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("wendro-gallery-floating"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("f%1.png").arg(seed));
    if (QFile::exists(path)) {
        return path;
    }
    QImage image(120, 120, QImage::Format_ARGB32);
    const QColor base = QColor::fromHsv((seed * 83) % 360, 130, 210);
    image.fill(base);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(base.lighter(140));
    painter.drawEllipse(QPointF(60, 46), 26, 26);
    painter.setBrush(base.darker(130));
    painter.drawEllipse(QPointF(60, 120), 46, 40);
    painter.end();
    image.save(path, "PNG");
    return path;
}

/// The room's people and its music robot, without any service.
class FloatingUsers final : public UserSource {
public:
    FloatingUsers()
    {
        const QStringList names = {QStringLiteral("小林"), QStringLiteral("阿青"), QStringLiteral("老周")};
        for (int i = 0; i < 3; ++i) {
            auto user = std::make_shared<User>();
            user->uid = QString::number(10001 + i);
            user->name = names[i];
            user->avatar = voiceFloatingPortrait(i + 1);
            users.insert(user->uid, user);
        }
        auto bot = std::make_shared<RobotUser>();
        bot->uid = QStringLiteral("bot1");
        bot->name = QStringLiteral("音乐机器人");
        bot->avatar = voiceFloatingPortrait(9);
        bot->botType = RobotType::clientMusic;
        users.insert(bot->uid, bot);
    }
    QHash<QString, UserPtr> users;
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &id) const override
    {
        return std::dynamic_pointer_cast<const RobotUser>(users.value(id.id));
    }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

VoiceChannelCardItem voiceFloatingCard(const QString &uid, int level, bool isBot = false)
{
    VoiceChannelCardItem item;
    item.person = uid;
    item.level = level;
    item.isBot = isBot;
    item.botType = isBot ? RobotType::clientMusic : RobotType::unknown;
    return item;
}

/// Holders seeded as a room would leave them; they live until the sheets are written.
class Holders {
public:
    Holders()
    {
        bloc::Storage::install(bloc::Storage::open(m_dir.filePath(QStringLiteral("state"))));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        UserSource::setCurrent(&m_users);
    }
    ~Holders()
    {
        for (auto &holder : m_holders) {
            holder->close();
        }
        QCoreApplication::sendPostedEvents();
        m_holders.clear();
        UserSource::setCurrent(nullptr);
        bloc::Storage::install(nullptr);
        AuthDataProvider::instance().clear();
    }

    VoiceFloatingContext floating(bool freeSpeech, QList<VoiceChannelCardItem> cards, bool music, bool networkLost)
    {
        MixerBloc::Services services;
        services.engine = &m_engine;
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        auto mixer = std::make_unique<MixerBloc>(SessionContext::application(), services);
        MixerState state;
        state.speechHotkeyCode = {113};
        state.canFirstSpeechWithButton = false;
        state.voiceEntered = !cards.isEmpty();
        state.channelId = cards.isEmpty() ? QString() : QStringLiteral("v1");
        state.channelAreaId = cards.isEmpty() ? QString() : QStringLiteral("20001");
        state.connectionStatus = ConnectionStatus::succeed;
        state.isFreeSpeech = freeSpeech;
        mixer->seedForPreview(state);

        VoiceChannelDetailBloc::Services offline;
        offline.followEngine = false;
        offline.followCards = false;
        auto detail = std::make_unique<VoiceChannelDetailBloc>(offline);
        VoiceChannelDetailState seeded;
        seeded.channelId = state.channelId;
        seeded.areaId = state.channelAreaId;
        seeded.personAndLevel = std::move(cards);
        seeded.musicIsPlaying = music;
        seeded.membersTalk = {QStringLiteral("10002")};
        detail->seedForPreview(seeded);

        auto internet = std::make_unique<InternetCubit>();
        if (networkLost) {
            internet->registerEvents();
            Q_EMIT NetworkService::instance().status(NetworkResult{true});
            internet->unregisterEvents();
        }

        VoiceFloatingContext context(m_users, gallery::appViews().images);
        context.mixer.mixer = mixer.get();
        context.mixer.isFloating = [] { return true; };
        context.detail = detail.get();
        context.internet = internet.get();
        context.minimizeOrExit = [] {};
        context.restore = [] {};
        m_holders.push_back(std::move(mixer));
        m_holders.push_back(std::move(detail));
        m_holders.push_back(std::move(internet));
        return context;
    }

    LocalAccompanimentBloc *accompaniment(bool playing)
    {
        LocalAccompanimentBloc::Services s;
        s.listNow = [] { return QList<platform::ProcessItem>{}; };
        s.followListings = [](QObject *, LocalAccompanimentBloc::Listed) { return QMetaObject::Connection(); };
        s.startLoopback = [](const QString &) {};
        s.stopLoopback = [] {};
        s.setLoopbackVolume = [](double, bool) {};
        s.readSetting = [] { return std::nullopt; };
        s.writeSetting = [](const json_qt::Json &) {};
        auto bloc = std::make_unique<LocalAccompanimentBloc>(std::move(s));
        LocalAccompanimentState state;
        state.volume = 0.65;
        const QString player = QStringLiteral("/opt/music/") + QLatin1String(LocalAccompanimentState::fixedPlayers()[1].fileName);
        state.exeAndTitle = {{player, QStringLiteral("晴天"), true},
                             {QStringLiteral("/usr/bin/vlc"), QStringLiteral("VLC 媒体播放器"), true},
                             {QStringLiteral("/opt/browser/browser"), QStringLiteral("网页浏览器"), true}};
        state.allExeAndTitle = state.exeAndTitle;
        state.isPlay = playing;
        state.exe = playing ? player : QString();
        state.title = playing ? QStringLiteral("QQ音乐") : QString();
        bloc->seedForPreview(state);
        LocalAccompanimentBloc *raw = bloc.get();
        m_holders.push_back(std::move(bloc));
        return raw;
    }

private:
    QTemporaryDir m_dir;
    TRTC m_engine{[] { return nullptr; }};
    FloatingUsers m_users;
    std::vector<std::unique_ptr<bloc::BlocBase>> m_holders;
};

QWidget *floatingPanel(const VoiceFloatingContext &context)
{
    auto *window = new VoiceFloatingWindow(context);
    window->setFixedSize(320, 130);
    return window;
}

} // namespace

namespace gallery {

bool voiceFloatingSheets(const QString &out)
{
    timing::ScopedTimeScale quick{0.01};
    Holders holders;
    bool ok = true;
    const QList<VoiceChannelCardItem> room = {voiceFloatingCard("10001", 2), voiceFloatingCard("10002", 5), voiceFloatingCard("10003", 2), voiceFloatingCard("bot1", 2, true)};
    {
        GallerySheet sheet(QStringLiteral("极简模式"), {QStringLiteral("静止"), QStringLiteral("悬停头像")});
        auto *talking = floatingPanel(holders.floating(true, room, true, false));
        auto *hovered = static_cast<VoiceFloatingWindow *>(floatingPanel(holders.floating(false, room, true, false)));
        sheet.addRow(QStringLiteral("说话中 机器人播放 / 按键说话"), {{talking, Drive::none}, {hovered, Drive::none}});
        sheet.addRow(QStringLiteral("未进频道 / 网络中断"),
                     {{floatingPanel(holders.floating(true, {}, false, false)), Drive::none},
                      {floatingPanel(holders.floating(true, room, false, true)), Drive::none}});
        sheet.show();
        voiceFloatingSettle();
        // The hovered member's name: the cell reports its top centre as the pointer enters it.
        const QList<VoiceFloatingMemberListCell *> cells = hovered->content()->members()->builtCells();
        if (cells.size() > 2) {
            VoiceFloatingMemberCellLayoutWrapper *area = cells[2]->hoverArea();
            hovered->provider()->tooltip().showToolTip(area->anchor(), cells[2]->member().id);
        }
        voiceFloatingSettle();
        ok = sheet.save(out, "voice_floating_window") && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("伴奏按钮"), {QStringLiteral("静止"), QStringLiteral("悬停")});
        const auto row = [&](const QString &label, bool playing, bool sharing) {
            sheet.addRow(label, {{new LocalAccompanimentButton(holders.accompaniment(playing), [sharing] { return sharing; }), Drive::none},
                                 {new LocalAccompanimentButton(holders.accompaniment(playing), [sharing] { return sharing; }), Drive::hover}});
        };
        row(QStringLiteral("未播放"), false, false);
        row(QStringLiteral("播放中"), true, false);
        row(QStringLiteral("屏幕共享中"), false, true);
        sheet.show();
        voiceFloatingSettle();
        ok = sheet.save(out, "local_accompaniment_button") && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("伴奏来源"), {QStringLiteral("播放中")});
        auto *host = new QWidget;
        host->setFixedSize(420, 380);
        sheet.addRow(QString(), {{host, Drive::none}});
        sheet.show();
        voiceFloatingSettle();
        auto *menu = new LocalAccompanimentMixin(host, holders.accompaniment(true), [] {});
        menu->showLocalAccompanimentContextMenu(host->mapToGlobal(QPoint(10, 10)));
        voiceFloatingSettle(300);
        ok = sheet.save(out, "local_accompaniment_menu") && ok;
        menu->dismiss();
    }
    return ok;
}

} // namespace gallery
