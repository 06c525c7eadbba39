#include "ui/pages/chat/send_bar/dialog/send_file_confirm.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "service/file/string_file_type_extension.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_parts.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm_content.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPointer>

#include <utility>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

using namespace file_preview_parts;

QString sendFileTitle(const QString &fileName)
{
    if (StringFileTypeExtension::isAudio(fileName)) {
        return QStringLiteral("发送音频");
    }
    if (StringFileTypeExtension::isImage(fileName)) {
        return QStringLiteral("发送图片");
    }
    if (StringFileTypeExtension::isVideo(fileName)) {
        return QStringLiteral("发送视频");
    }
    return QStringLiteral("发送文件");
}

QCoro::Task<bool> showSendFileConfirm(QWidget *context, QString path, QString name,
                                      std::shared_ptr<VideoFrameSource> frames)
{
    ui::BasicDialogOptions options;
    options.width = 350;
    options.forceCleanImageCache = true;
    ui::DialogRoute *route = ui::openBasicDialog(
        context,
        [path, name, frames = std::move(frames)](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> guard(&route);
            return new SendFileConfirmContent(
                path, name, frames, [guard] { if (guard) guard->pop(true); }, [guard] { if (guard) guard->pop(false); });
        },
        options);
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    co_return result && result->toBool();
}

QWidget *fileOversizeContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const auto style = AppTextStyle::of(14, 400, AppColors::textSecondary);
    column->addWidget(textLabel(QStringLiteral("最大支持发送10M文件 "), style));
    column->addWidget(textLabel(QStringLiteral("认证公民，最大支持发送100M文件"), style));
    return content;
}

QCoro::Task<bool> showFileOversizeDialog(QWidget *context)
{
    auto asking = ui::showCustomConfirmDialog(context, fileOversizeContent(), QStringLiteral("申请认证"),
                                              QStringLiteral("文件大小超过限制"));
    const bool confirmed = co_await std::move(asking);
    co_return confirmed;
}

} // namespace zeph
