#include "gallery_join_channel.h"
#include "gallery_sheet.h"

#include "logic/cubit/channel_copy/fake_copy_channel_holder.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/channel_dialogs/copy_channel.h"
#include "ui/pages/area/channel_dialogs/delete_channel.h"
#include "ui/pages/area/channel_dialogs/delete_group.h"
#include "ui/pages/area/join_channel/join_channel_dialog.h"
#include "ui/pages/area/lottery/create_lottery.h"
#include "app_theme/app_colors.h"

#include "timing/durations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

using namespace zeph;

namespace gallery {

namespace {

QWidget *boxed(QWidget *content)
{
    return new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), content, kChannelDialogWidth);
}

Channel joinChannelChannelOf(const QString &id, const QString &name, ChannelTypeDetail type)
{
    Channel channel;
    channel.id = id;
    channel.name = name;
    channel.channelType = type;
    return channel;
}

void joinChannelSettle(QWidget &sheet)
{
    sheet.show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

bool joinChannelSheet(const QString &out)
{
    // The dialogs' entrance settles at once, so the sheet shows them at rest.
    timing::ScopedTimeScale instant{0.0001};
    GallerySheet sheet(QStringLiteral("频道密码"), {QStringLiteral("A"), QStringLiteral("B")});

    auto *empty = new AreaJoinChannelCubit(SessionContext::application(), {}, &sheet);
    auto *typed = new AreaJoinChannelCubit(SessionContext::application(), {}, &sheet);
    auto *refused = new AreaJoinChannelCubit(SessionContext::application(), {}, &sheet);
    auto *typedDialog = new JoinChannelDialog(*typed);
    typedDialog->input()->field()->setText(QStringLiteral("2468"));
    refused->preview(AreaJoinChannelState{.password = QStringLiteral("1111"), .passwordValidated = true,
                                          .errorMessage = QStringLiteral("密码错误"),
                                          .step = AreaJoinChannelStep::passwordError});
    auto *refusedDialog = new JoinChannelDialog(*refused);
    refusedDialog->input()->field()->setText(QStringLiteral("1111"));
    sheet.addRow(QStringLiteral("频道密码"), {{boxed(new JoinChannelDialog(*empty)), Drive::none}, {boxed(typedDialog), Drive::none}});
    sheet.addRow(QStringLiteral("密码错误"), {{boxed(refusedDialog), Drive::none}, {new QWidget, Drive::none}});
    joinChannelSettle(sheet);
    bool ok = sheet.save(out, "join_channel_password");

    GallerySheet dialogs(QStringLiteral("频道对话框"), {QStringLiteral("A"), QStringLiteral("B")});

    auto *textCopy = new FakeCopyChannelHolder(joinChannelChannelOf("c3", "公告", ChannelTypeDetail::textChannel), "20001", &dialogs);
    auto *voiceCopy = new FakeCopyChannelHolder(joinChannelChannelOf("v1", "语音一", ChannelTypeDetail::voiceChannel), "20001", &dialogs);
    auto *blankCopy = new CopyChannel(*voiceCopy);
    blankCopy->input()->field()->setText(QStringLiteral("   "));
    voiceCopy->nameChanged(QStringLiteral("   "));
    dialogs.addRow(QStringLiteral("复制频道"), {{boxed(new CopyChannel(*textCopy)), Drive::none}, {boxed(blankCopy), Drive::none}});
    dialogs.addRow(QStringLiteral("删除"),
                 {{boxed(new DeleteChannel(joinChannelChannelOf("c2", "闲聊", ChannelTypeDetail::textChannel), nullptr)), Drive::none},
                  {boxed(new DeleteGroup(QStringLiteral("活动"), "g3", "20001", nullptr)), Drive::none}});
    joinChannelSettle(dialogs);
    return dialogs.save(out, "channel_dialogs") && ok;
}

bool lotterySheet(const QString &out)
{
    timing::ScopedTimeScale instant{0.0001};
    GallerySheet sheet(QStringLiteral("发起抽奖"), {QStringLiteral("空白"), QStringLiteral("已填写")});
    auto *empty = new CreateLotteryCubit(SessionContext::application().commands(), "20001", "c1", &sheet);
    auto *filled = new CreateLotteryCubit(SessionContext::application().commands(), "20001", "c1", &sheet);
    auto *filledView = new CreateLottery(*filled);
    filledView->activityInput()->field()->setText(QStringLiteral("周年庆"));
    filledView->prizeInput()->field()->setText(QStringLiteral("无线耳机"));
    filledView->qtyInput()->field()->setText(QStringLiteral("3"));
    filled->changeActivityName(QStringLiteral("周年庆"));
    filled->changePrize(QStringLiteral("无线耳机"));
    filled->changeQty(3);
    filled->changeDate(QDate(2030, 5, 1));
    filled->changeTimeOfDay(QTime(20, 30));
    auto box = [](QWidget *content) {
        return new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), content, CreateLottery::kWidth);
    };
    sheet.addRow(QStringLiteral("抽奖"), {{box(new CreateLottery(*empty)), Drive::none}, {box(filledView), Drive::none}});
    joinChannelSettle(sheet);
    return sheet.save(out, "create_lottery");
}

} // namespace gallery
