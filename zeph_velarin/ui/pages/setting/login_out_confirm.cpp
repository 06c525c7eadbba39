#include "ui/pages/setting/login_out_confirm.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPointer>

namespace zeph {

QCoro::Task<bool> showLoginOutConform(QWidget *context, std::function<void()> signOut)
{
    QPointer<QWidget> scope(context);
    if (!scope) {
        co_return false;
    }
    auto *question = new ui::FixedText(
        {.text = QStringLiteral("确定要退出登录吗？"), .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard)});
    auto asking = ui::showCustomConfirmDialog(context, question, QStringLiteral("退出登录"), QStringLiteral("退出登录"), true);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !scope || !scope->isVisible() || !signOut) {
        co_return false;
    }
    signOut();
    co_return true;
}

} // namespace zeph
