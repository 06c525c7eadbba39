#include "ui/pages/area/menus/mute_dialogs.h"

#include "uikit/dialogs/dialog_presenters.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "uikit/dialogs/dialog_route.h"

#include <QVBoxLayout>
#include <QVariant>

namespace zeph {

using namespace mute_dialogs_parts;

// ---- presenters ----

namespace ChannelListBasic {

ui::DialogRoute *openFramed(QWidget *context, std::function<QWidget *()> build)
{
    return ui::openBasicDialog(
        context,
        [build = std::move(build)](ui::DialogRoute &) {
            auto *frame = new QWidget;
            auto *layout = new QVBoxLayout(frame);
            layout->setContentsMargins(16, 12, 16, 13);
            layout->setSpacing(0);
            layout->addWidget(build());
            return frame;
        },
        ui::BasicDialogOptions{.width = kDialogWidth});
}

QCoro::Task<std::optional<bool>> showBanned(QWidget *context, std::function<QWidget *()> build)
{
    auto task = ui::awaitRoute(openFramed(context, std::move(build)));
    const std::optional<QVariant> result = co_await std::move(task);
    if (!result || !result->isValid()) {
        co_return std::nullopt;
    }
    co_return result->toBool();
}

QCoro::Task<> showBannedPost(QWidget *context, std::function<QWidget *()> build)
{
    auto task = ui::awaitRoute(openFramed(context, std::move(build)));
    co_await std::move(task);
}

} // namespace ChannelListBasic

} // namespace zeph
