#include "gallery_create_channel.h"
#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "logic/bloc/create_edit_group/create_edit_group_bloc.h"
#include "service/account/auth_data_provider.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/channel_dialogs/create_categories.h"
#include "ui/pages/area/create_channel/create_channel.h"

#include "timing/durations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

using namespace zeph;

namespace gallery {

namespace {

void createChannelSettle(QWidget &sheet)
{
    sheet.show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

bool createChannelSheet(const QString &out)
{
    timing::ScopedTimeScale instant{0.0001};
    GallerySheet sheet(QStringLiteral("创建频道"), {QStringLiteral("A"), QStringLiteral("B")});
    auto *area = new AreaBloc(SessionContext::application(), QStringLiteral("20001"), 1, &sheet);
    area->add(AreaAddCategories{ChannelGroup{.id = QStringLiteral("g1"), .name = QStringLiteral("文字频道")}});
    area->add(AreaAddCategories{ChannelGroup{.id = QStringLiteral("g2"), .name = QStringLiteral("语音频道")}});
    area->add(AreaAddCategories{ChannelGroup{.id = QStringLiteral("g3"), .name = QStringLiteral("活动")}});

    auto dialog = [&](const QString &group, bool vendorSwitch, const std::function<void(CreateChannelBloc &, CreateChannel &)> &drive) {
        auto *holder = new CreateChannelBloc(group, &sheet);
        auto *view = new CreateChannel(*holder, area, vendorSwitch);
        drive(*holder, *view);
        return new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::textBright), view, CreateChannel::kWidth);
    };
    auto named = [](const QString &name) {
        return [name](CreateChannelBloc &holder, CreateChannel &view) {
            view.input()->field()->setText(name);
            holder.add(CreateChannelNameChanged{name});
        };
    };
    QWidget *text = dialog(QStringLiteral("g1"), false, named(QStringLiteral("闲聊二")));
    QWidget *voice = dialog(QStringLiteral("g2"), false, [](CreateChannelBloc &holder, CreateChannel &view) {
        holder.add(CreateSwitchChannelType{ChannelType::voice});
        holder.add(CreateChannelMaxMembersChanged{20});
        view.input()->field()->setText(QStringLiteral("开黑"));
        holder.add(CreateChannelNameChanged{QStringLiteral("开黑")});
    });
    QWidget *vendor = dialog(QStringLiteral("g3"), true, [](CreateChannelBloc &holder, CreateChannel &view) {
        holder.add(CreateChannelVenderChanged{});
        view.input()->field()->setText(QStringLiteral("活动频道"));
        holder.add(CreateChannelNameChanged{QStringLiteral("活动频道")});
    });
    QWidget *blank = dialog(QString(), false, named(QStringLiteral("   ")));
    sheet.addRow(QStringLiteral("文字 / 语音"), {{text, Drive::none}, {voice, Drive::none}});
    sheet.addRow(QStringLiteral("厂商 / 不可创建"), {{vendor, Drive::none}, {blank, Drive::none}});

    auto *create = new CreateEditGroupBloc(AuthDataProvider::instance(), QStringLiteral("20001"), {}, &sheet);
    auto *edit = new CreateEditGroupBloc(AuthDataProvider::instance(), QStringLiteral("20001"),
                                         {.categoriesName = QStringLiteral("活动"),
                                          .editOrCreateState = EditOrCreateState::edit,
                                          .groupId = QStringLiteral("g3")},
                                         &sheet);
    auto boxed = [](QWidget *content) {
        return new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), content, kChannelDialogWidth);
    };
    sheet.addRow(QStringLiteral("创建 / 编辑分类"),
                 {{boxed(new CreateCategories(*create)), Drive::none}, {boxed(new CreateCategories(*edit)), Drive::none}});
    createChannelSettle(sheet);
    const bool ok = sheet.save(out, "create_channel");
    area->close();
    return ok;
}

} // namespace gallery
