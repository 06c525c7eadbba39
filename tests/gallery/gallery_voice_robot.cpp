#include "gallery_voice_robot.h"
#include "gallery_sheet.h"

#include "data/data/user_voice_provider.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"
#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_card.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace zeph;

namespace gallery {

namespace {

const QString kRobot = QStringLiteral("robot-clientMusic");
const QString kAlbum = QStringLiteral("http://gallery.invalid/album.png");

VoiceChannelDetailBloc::Services offline()
{
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    s.followHotkeys = false;
    return s;
}

VoiceChannelDetailState songState(bool playing, const QString &artist, const QString &song = QStringLiteral("测试歌曲"))
{
    VoiceChannelDetailState s;
    s.channelId = QStringLiteral("v1");
    s.areaId = QStringLiteral("20001");
    VoiceChannelCardItem bot;
    bot.isBot = true;
    bot.botType = RobotType::clientMusic;
    bot.person = kRobot;
    s.personAndLevel = {bot};
    s.musicBotSongName = song;
    s.musicBotArtist = artist;
    s.musicBotAlbumImage = kAlbum;
    s.musicBotPlayEndTimestamp = QDateTime::currentMSecsSinceEpoch() + 180'000;
    s.musicIsPlaying = playing;
    if (playing) {
        s.membersTalk = {kRobot};
    }
    return s;
}

/// A stand-in album cover, drawn once into a file the image cache hands out.
QString albumFile(const QTemporaryDir &dir)
{
    QImage image(164, 164, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 164, 164);
    fill.setColorAt(0, QColor::fromRgb(0x3A6EA5));
    fill.setColorAt(1, QColor::fromRgb(0x1B2A3A));
    painter.fillRect(image.rect(), fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(0xDCDCDC), 6));
    painter.drawEllipse(QPointF(82, 82), 46, 46);
    painter.end();
    const QString path = dir.filePath(QStringLiteral("album.png"));
    image.save(path);
    return path;
}

void settle(int ms)
{
    const QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace

bool voiceRobotSheet(const QString &out)
{
    QTemporaryDir dir;
    user_widgets_test::FakeUserSource users;
    user_widgets_test::FakeImageSource images;
    images.paths.insert(kAlbum, albumFile(dir));
    UserSource::setCurrent(&users);
    ImageSource::setCurrent(&images);
    users.put(user_widgets_test::robot(kRobot, RobotType::clientMusic, QStringLiteral("音乐机器人")));

    // One holder per state: each column follows its own voice detail.
    std::vector<std::unique_ptr<VoiceChannelDetailBloc>> details;
    const auto detailIn = [&details](const VoiceChannelDetailState &state) {
        details.push_back(std::make_unique<VoiceChannelDetailBloc>(offline()));
        details.back()->seedForPreview(state);
        return details.back().get();
    };
    const auto cardOf = [&users, &images](VoiceChannelDetailBloc *detail, int width, bool knownRobot) -> QWidget * {
        RobotCardContext context(users, images);
        context.detail = detail;
        context.voices = &UserVoiceProvider::instance();
        auto *frame = new QWidget;
        frame->setFixedSize(width, VoiceChannelRobotCard::kHeight);
        // Before the robot is known the card shows nothing: a different robot id is never found.
        auto *card = new VoiceChannelRobotCard(context, knownRobot ? UserId{} : UserId{QStringLiteral("robot-unknown"), true, RobotType::music}, frame);
        card->setGeometry(frame->rect());
        return frame;
    };

    bool ok = true;
    {
        GallerySheet sheet(QStringLiteral("音乐机器人卡片 music robot card"),
                           {QStringLiteral("播放中 playing (ring lit)"), QStringLiteral("已暂停 paused"),
                            QStringLiteral("机器人未知 robot not yet known")});
        const QString longSong = QStringLiteral("一首名字特别长的测试歌曲用来看滚动标题");
        for (int width : {238, 300}) {
            sheet.addRow(QStringLiteral("宽 %1").arg(width),
                         {{cardOf(detailIn(songState(true, QStringLiteral("测试歌手"))), width, true), Drive::none},
                          {cardOf(detailIn(songState(false, QStringLiteral("测试歌手"))), width, true), Drive::none},
                          {cardOf(detailIn(songState(true, QStringLiteral("测试歌手"))), width, false), Drive::none}});
        }
        sheet.addRow(QStringLiteral("无歌手 / 长标题"),
                     {{cardOf(detailIn(songState(true, QString())), 278, true), Drive::none},
                      {cardOf(detailIn(songState(false, QStringLiteral("测试歌手"), longSong)), 278, true), Drive::none},
                      {new QWidget, Drive::none}});
        sheet.adjustSize();
        sheet.show();
        settle(400);
        ok = sheet.save(out, QStringLiteral("voice_robot_card")) && ok;
    }
    {
        std::optional<timing::ScopedTimeScale> instant{0.0001};
        GallerySheet sheet(QStringLiteral("音乐机器人菜单 music robot menu"),
                           {QStringLiteral("播放中 playing"), QStringLiteral("已暂停 paused")});
        QList<QWidget *> boxes;
        QList<VoiceChannelDetailBloc *> menuDetails;
        QList<std::pair<QWidget *, Drive>> cells;
        for (bool playing : {true, false}) {
            auto *box = new QWidget;
            box->setFixedSize(260, 200);
            boxes << box;
            menuDetails << detailIn(songState(playing, QStringLiteral("测试歌手")));
            cells.append({box, Drive::none});
        }
        sheet.addRow(QStringLiteral("右键 right click"), cells);
        sheet.adjustSize();
        sheet.show();
        QApplication::processEvents();
        std::vector<std::unique_ptr<MusicRobotMenu>> menus;
        for (int i = 0; i < boxes.size(); ++i) {
            MusicRobotVolume volume;
            volume.send = [](const AreaUserVolumeChange &) {};
            menus.push_back(std::make_unique<MusicRobotMenu>(boxes[i], menuDetails[i], std::move(volume)));
            menus.back()->menu()->showContextMenu(QPointF(boxes[i]->mapTo(&sheet, QPoint(0, 0))),
                                                  menus.back()->entries(QString(), kRobot));
        }
        settle(300);
        ok = sheet.save(out, QStringLiteral("voice_robot_menu")) && ok;
        for (const auto &menu : menus) {
            menu->menu()->dismissMenu();
        }
    }
    for (const auto &detail : details) {
        detail->close();
    }
    UserSource::setCurrent(nullptr);
    ImageSource::setCurrent(nullptr);
    return ok;
}

} // namespace gallery
