#include "select/context_menu_action.h"

#include "select/context_menu_item_text.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/small_views/menu_empty_area.h"
#include "app_theme/app_colors.h"

#include <QHash>
#include <QPainter>

#include <atomic>

using app_theme::AppColors;

namespace select_ui {

namespace {

const QString kIconFolder = QStringLiteral("packages/select/assets/vectors/menu/");

ViewBuilder textView(const QString &name, const QString &hint, QRgb color, qreal maxTextWidth)
{
    return [=](QWidget *parent) {
        return new ContextMenuItemText(
            ContextMenuItemTextProps{.text = name, .hint = hint, .style = app_theme::AppTextStyle::of(14, 400, color),
                                     .maxTextWidth = maxTextWidth},
            parent);
    };
}

ViewBuilder iconView(const QString &source, QRgb color)
{
    if (source.isEmpty()) {
        return {};
    }
    return [=](QWidget *parent) {
        return new ui::FixedIcon(ui::FixedIconProps{.source = source, .size = 18, .colorType = ui::IconColorType::normal,
                                                    .baseColor = QColor::fromRgba(color), .fit = ui::BoxFit::fill},
                                 parent);
    };
}

// The separator: a 4-px box with 10-px side insets around a 1-px line.
class DividerView : public QWidget {
public:
    using QWidget::QWidget;
    [[nodiscard]] QSize sizeHint() const override { return QSize(40, 4); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(10, (height() - 1) / 2.0, width() - 20, 1), QColor::fromRgba(AppColors::ruleStrong));
    }
};

ContextMenuAction placeholder(const QString &text)
{
    ContextMenuAction action;
    action.name = QString();
    action.hoverable = false;
    action.closesMenu = true;
    action.content = [text](QWidget *parent) { return new ui::MenuEmptyArea(text, parent); };
    return action;
}

} // namespace

quint64 ContextMenuAction::nextId()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

bool ContextMenuAction::isVisible() const
{
    if (!visible) {
        return false;
    }
    if (!visibleWhen) {
        return true;
    }
    return visibleWhen().value_or(true);
}

ContextMenuAction ContextMenuAction::make(const QString &name, ContextMenuActionOptions options)
{
    QRgb content = AppColors::textStandard;
    QRgb hover = AppColors::textStandard;
    QRgb press = AppColors::textSecondary;
    QRgb icon = AppColors::textStandard;
    QRgb pressingIcon = AppColors::textSecondary;
    if (options.warning) {
        content = hover = icon = AppColors::error;
        press = pressingIcon = AppColors::errorPressed;
    } else if (options.isLight) {
        content = AppColors::lightTextSecondary;
        hover = press = AppColors::lightText;
    }
    ContextMenuAction action;
    action.name = name;
    action.content = textView(name, options.hint, content, options.maxTextWidth);
    action.hoverContent = textView(name, options.hint, hover, options.maxTextWidth);
    action.pressContent = textView(name, options.hint, press, options.maxTextWidth);
    action.prefix = std::move(options.prefix);
    action.iconSource = ContextMenuBase::iconFor(name);
    action.suffix = iconView(action.iconSource, icon);
    action.pressingSuffix = iconView(action.iconSource, pressingIcon);
    action.children = std::move(options.children);
    if (!action.children.empty()) {
        action.anchorLink = std::make_shared<AnchorLink>();
    }
    action.ignoring = options.ignoring;
    action.isSelected = options.isSelected;
    action.onTap = std::move(options.onTap);
    action.onTapUp = std::move(options.onTapUp);
    action.onDeleted = std::move(options.onDeleted);
    action.visible = options.visible;
    action.visibleWhen = std::move(options.visibleWhen);
    if (options.isLight) {
        action.hoverColor = action.pressColor = QColor::fromRgba(AppColors::lightPressVeil);
    }
    return action;
}

ContextMenuAction ContextMenuAction::divider()
{
    ContextMenuAction action;
    action.isDivider = true;
    action.height = 9;
    action.hoverable = false;
    action.content = [](QWidget *parent) { return new DividerView(parent); };
    return action;
}

ContextMenuAction ContextMenuAction::withChildren(std::vector<ContextMenuAction> children, const QString &name,
                                                  bool visible)
{
    ContextMenuAction action;
    action.name = name;
    action.content = textView(name, {}, AppColors::textStandard, 256);
    action.pressContent = textView(name, {}, AppColors::textSecondary, 256);
    action.iconSource = ContextMenuBase::iconFor(name);
    action.suffix = iconView(action.iconSource, AppColors::textStandard);
    action.pressingSuffix = iconView(action.iconSource, AppColors::textSecondary);
    action.children = std::move(children);
    if (!action.children.empty()) {
        action.anchorLink = std::make_shared<AnchorLink>();
    }
    action.visible = visible;
    return action;
}

ContextMenuAction ContextMenuAction::selectable(std::function<void()> onTap, ViewBuilder prefix, ViewBuilder suffix,
                                                const QString &name, ViewBuilder pressingSuffix)
{
    ContextMenuAction action;
    action.name = name;
    action.onTap = std::move(onTap);
    action.prefix = std::move(prefix);
    action.suffix = std::move(suffix);
    action.pressingSuffix = std::move(pressingSuffix);
    action.closesMenu = false;
    action.content = textView(name, {}, AppColors::textStandard, 256);
    action.pressContent = textView(name, {}, AppColors::textSecondary, 256);
    return action;
}

ContextMenuAction ContextMenuAction::disabled()
{
    const QString name = QStringLiteral("域已开启免打扰");
    ContextMenuAction action;
    action.name = name;
    action.content = action.hoverContent = action.pressContent = textView(name, {}, AppColors::textSecondary, 256);
    action.iconSource = ContextMenuBase::iconFor(name);
    action.suffix = action.pressingSuffix = iconView(action.iconSource, AppColors::textSecondary);
    action.hoverable = false;
    action.closesMenu = false;
    return action;
}

ContextMenuAction ContextMenuAction::emptyArea()
{
    return placeholder(QStringLiteral("暂无可邀请至的域"));
}

ContextMenuAction ContextMenuAction::emptyChannel()
{
    return placeholder(QStringLiteral("暂无可调度到的频道"));
}

QString ContextMenuBase::iconFor(const QString &name)
{
    static const QHash<QString, QString> table = [] {
        const std::pair<const char *, const char *> rows[] = {
            {"个人资料", "person_Info.svg"}, {"私信", "mail.svg"}, {"邀请至域", "chevron.svg"},
            {"更多音源", "chevron.svg"}, {"添加好友", "person_add.svg"}, {"加入黑名单", "person_prohibited.svg"},
            {"删除好友", "person_delete.svg"}, {"移出语音频道", "sign_out.svg"}, {"禁言", "chat_off.svg"},
            {"静音", "mic_off.svg"}, {"封禁", "people_lock.svg"}, {"调度到", "chevron.svg"},
            {"身份组", "chevron.svg"}, {"编辑频道", "edit_channel.svg"}, {"创建频道", "channel_add.svg"},
            {"复制频道", "copy.svg"}, {"调度全员到", "chevron.svg"}, {"删除频道", "eraser.svg"},
            {"撤回", "chat_arrow_back.svg"}, {"复制", "copy.svg"}, {"另存为", "save.svg"},
            {"添加到表情", "add_square.svg"}, {"删除", "eraser.svg"}, {"举报", "report.svg"},
            {"打开文件夹", "folder_open.svg"}, {"编辑分类", "document_edit.svg"}, {"创建分类", "add_square.svg"},
            {"删除分类", "eraser.svg"}, {"添加反应", "emoji_add.svg"}, {"回复", "arrow_reply.svg"},
            {"标记未读", "mail_unread.svg"}, {"举报消息", "important.svg"}, {"剪切", "cut.svg"},
            {"粘贴", "copy_add.svg"}, {"邀请其他人", "person_invite.svg"}, {"复制域ID", "copy.svg"},
            {"域设置", "settings.svg"}, {"退出域", "arrow_exit.svg"}, {"关闭私信", "mail_dismiss.svg"},
            {"开启消息通知", "mail_alert.svg"}, {"关闭消息通知", "mail_prohibited.svg"}, {"打开私信", "mail.svg"},
            {"移出黑名单", "sign_out.svg"}, {"取消禁言", "chat.svg"}, {"取消静音", "mic.svg"},
            {"全选", "check_mark_circle.svg"}, {"移除访问权限", "person_arrow_back.svg"},
            {"添加访问权限", "person_note.svg"}, {"所有权转让", "person_key.svg"}, {"解除封禁", "sign_out.svg"},
            {"加入域", "arrow_right.svg"}, {"提及", "mention.svg"}, {"继续播放", "play.svg"},
            {"暂停播放", "pause.svg"}, {"置顶", "add_top_message.svg"}, {"取消置顶", "remove_top_message.svg"},
            {"开启免打扰", "disturb_disabled.svg"}, {"关闭免打扰", "disturb_enabled.svg"},
            {"域已开启免打扰", "disturb_disabled.svg"},
        };
        QHash<QString, QString> map;
        for (const auto &[text, file] : rows) {
            map.insert(QString::fromUtf8(text), kIconFolder + QString::fromUtf8(file));
        }
        return map;
    }();
    return table.value(name);
}

} // namespace select_ui
