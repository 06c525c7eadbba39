#include "ui/pages/channel_invitation/channel_invitation_views.h"

#include "ui/pages/channel_invitation/channel_invitation_views_parts.h"
#include "app_theme/app_colors.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"

namespace zeph {

using namespace channel_invitation_views_parts;

QCoro::Task<> showChannelInvitationDialogWithContent(QWidget *view, QWidget *context)
{
    ui::BasicDialogOptions options;
    options.width = kDialogWidth;
    options.backgroundColor = QColor::fromRgba(app_theme::AppColors::lightCard);
    co_await ui::showBasicDialog(context, [view](ui::DialogRoute &) { return view; }, options);
}

} // namespace zeph
