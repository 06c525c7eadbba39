// Renders every toolkit primitive in each state into PNG files for review.
#include "gallery_friend_actions.h"
#include "gallery_sheet.h"
#include "gallery_invitation.h"
#include "gallery_settings.h"
#include "gallery_rewards.h"
#include "gallery_discover.h"
#include "gallery_mixer.h"
#include "gallery_voice_floating.h"
#include "gallery_create_area.h"
#include "gallery_controls.h"
#include "gallery_inputs.h"
#include "gallery_main_window.h"
#include "gallery_login.h"
#include "gallery_channel_list.h"
#include "gallery_join_channel.h"
#include "gallery_voice_tools.h"
#include "gallery_voice_band.h"
#include "gallery_voice_robot.h"
#include "gallery_area_menus.h"
#include "gallery_area_settings.h"
#include "gallery_area_admin.h"
#include "gallery_channel_settings.h"
#include "gallery_account.h"
#include "gallery_vip.h"
#include "gallery_voice_settings.h"
#include "gallery_text_messages.h"
#include "gallery_timeline.h"
#include "gallery_message_parts.h"
#include "gallery_media.h"
#include "gallery_top_messages.h"
#include "gallery_nav.h"
#include "gallery_user.h"
#include "gallery_startup.h"
#include "gallery_webview.h"
#include "gallery_composer.h"
#include "gallery_composer_extras.h"
#include "gallery_send_bar.h"
#include "gallery_screen_share.h"
#include "gallery_share_viewer.h"
#include "gallery_create_channel.h"
#include "gallery_member_panel.h"
#include "gallery_area_invitation.h"
#include "gallery_mentions.h"
#include "gallery_sessions.h"
#include "gallery_chat_page.h"

#include "app_theme/app_palette.h"
#include "ui/widgets/user/application_view_sources.h"
#include "app_theme/light_dialog_theme_provider.h"
#include "uikit/small_views/app_divider.h"
#include "uikit/small_views/app_vertical_divider.h"
#include "uikit/boxed_rows/boxed_button_text_with_icon.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/boxed_rows/boxed_text_with_arrow.h"
#include "uikit/boxed_rows/boxed_text_with_icon.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "uikit/buttons/button.h"
#include "uikit/buttons/button_setting.h"
#include "uikit/loading/card_loading.h"
#include "uikit/small_views/clock_icon.h"
#include "uikit/small_views/copy_icon.h"
#include "uikit/badges/dot.h"
#include "uikit/badges/dots_end.h"
#include "uikit/small_views/empty_result.h"
#include "uikit/small_views/expanded_icon.h"
#include "uikit/small_views/eye_icon.h"
#include "uikit/badges/fix_dot.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/badges/framed_dot.h"
#include "uikit/small_views/hint_icon.h"
#include "uikit/loading/loading.h"
#include "uikit/loading/loading_blocks.h"
#include "uikit/loading/loading_circle.h"
#include "uikit/overlay/mask_layer.h"
#include "uikit/small_views/menu_empty_area.h"
#include "uikit/small_views/message_capsule.h"
#include "uikit/small_views/online_icon.h"
#include "uikit/small_views/radio_icon.h"
#include "uikit/small_views/radio_toggle_icon.h"
#include "uikit/loading/random_message_loading_block.h"
#include "uikit/loading/rounded_loading_block.h"
#include "uikit/badges/session_badge.h"
#include "uikit/loading/timer_bar.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QTemporaryDir>
#include <QTextStream>

using namespace ui;
using gallery::Drive;
using gallery::GallerySheet;

namespace {

const QStringList kStates = {"normal 常规", "hovering 悬停", "pressed 按下", "selected 选中", "disabled 禁用"};
const auto noop = [] {};

FixedText *text(FixedTextProps props)
{
    return new FixedText(std::move(props));
}

bool textSheet(const QString &out)
{
    GallerySheet sheet("FixedText 文本", kStates);
    const auto base = FixedTextProps{.text = "频道消息 Channel", .style = app_theme::AppTextStyle::standard()};
    auto with = [&](auto change) {
        FixedTextProps p = base;
        change(p);
        return text(p);
    };
    sheet.addRow("plain", {{with([](auto &) {}), Drive::none},
                           {with([](auto &p) { p.hovering = true; }), Drive::none},
                           {with([](auto &p) { p.pressed = true; }), Drive::none},
                           {with([](auto &p) { p.selected = true; }), Drive::none},
                           {with([](auto &p) { p.disabled = true; }), Drive::none}});
    sheet.addRow("warning", {{with([](auto &p) { p.warning = true; }), Drive::none},
                             {with([](auto &p) { p.warning = p.hovering = true; }), Drive::none},
                             {with([](auto &p) { p.warning = p.pressed = true; }), Drive::none},
                             {with([](auto &p) { p.warning = p.selected = true; }), Drive::none},
                             {with([](auto &p) { p.warning = p.disabled = true; }), Drive::none}});
    for (ButtonTextType type : {ButtonTextType::confirmButtonType, ButtonTextType::settingButtonType,
                                ButtonTextType::cancelButtonType, ButtonTextType::lightColorButtonType}) {
        auto typed = [&](auto change) {
            return with([&](auto &p) {
                p.buttonTextType = type;
                change(p);
            });
        };
        sheet.addRow(buttonTextTypeId(type), {{typed([](auto &) {}), Drive::none},
                                              {typed([](auto &p) { p.hovering = true; }), Drive::none},
                                              {typed([](auto &p) { p.pressed = true; }), Drive::none},
                                              {typed([](auto &p) { p.selected = true; }), Drive::none},
                                              {typed([](auto &p) { p.disabled = true; }), Drive::none}});
    }
    sheet.addWide("sizes 10–24", [] {
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        for (int size : {10, 12, 14, 16, 18, 20, 24}) {
            layout->addWidget(text({.text = QString("%1px 中文文本 English 😀").arg(size),
                                    .style = app_theme::AppTextStyle::of(size, size >= 18 ? 500 : 400, 0xFFDCDCDC)}));
        }
        return column;
    }());
    sheet.addWide("two lines, 144 wide", text({.text = "很长的一段提示文字，会在第二行结束并且带省略号，超过两行的部分不会显示",
                                              .style = app_theme::AppTextStyle::standard(),
                                              .width = 144,
                                              .maxLines = 2}));
    return sheet.save(out, "fixed_text");
}

bool iconSheet(const QString &out)
{
    GallerySheet sheet("FixedIcon 图标 (colour groups)", kStates);
    for (IconColorType type : {IconColorType::normal, IconColorType::error, IconColorType::confirm,
                               IconColorType::search, IconColorType::checked, IconColorType::switchToggle,
                               IconColorType::microphone, IconColorType::darkDialogIconButton}) {
        auto icon = [&](auto change) {
            FixedIconProps p{.source = "assets/vectors/chat/emoji_add.svg", .size = 28, .colorType = type,
                             .hoverBackground = true};
            change(p);
            return new FixedIcon(p);
        };
        sheet.addRow(toString(type), {{icon([](auto &) {}), Drive::none},
                                      {icon([](auto &p) { p.hover = true; }), Drive::none},
                                      {icon([](auto &p) { p.pressed = true; }), Drive::none},
                                      {icon([](auto &p) { p.selected = true; }), Drive::none},
                                      {icon([](auto &p) { p.disabled = true; }), Drive::none}});
    }
    auto states = [](bool hover, bool pressed, bool disabled) {
        return new FixedIcon({.source = "assets/vectors/mixer/radio_checked.svg", .stateImages = true,
                              .hover = hover, .pressed = pressed, .disabled = disabled});
    };
    sheet.addRow("state images", {{states(false, false, false), Drive::none},
                                  {states(true, false, false), Drive::none},
                                  {states(false, true, false), Drive::none},
                                  {states(false, false, false), Drive::none},
                                  {states(false, false, true), Drive::none}});
    return sheet.save(out, "fixed_icon");
}

bool buttonSheet(const QString &out)
{
    GallerySheet sheet("Button 按钮", kStates);
    for (ButtonType type : {ButtonType::colorPrimaryCircleButton, ButtonType::colorSecondarySquareButton,
                            ButtonType::colorPrimarySquareButton, ButtonType::colorNormalDefaultSquareButton,
                            ButtonType::colorLightNormalDefaultSquareButton, ButtonType::colorLightConfirmButton}) {
        auto button = [&](bool selected, bool enabled) {
            return new Button({.text = "创建", .height = 34, .width = 96, .action = enabled ? noop : std::function<void()>(),
                               .selected = selected, .type = type, .icon = "assets/vectors/add_shape.svg",
                               .iconSize = 16});
        };
        sheet.addRow(toString(type), {{button(false, true), Drive::none},
                                      {button(false, true), Drive::hover},
                                      {button(false, true), Drive::press},
                                      {button(true, true), Drive::none},
                                      {button(false, false), Drive::hover}});
    }
    sheet.addWide("ellipsis", new Button({.text = "一个很长很长的按钮标签", .height = 32, .width = 110, .action = noop,
                                          .type = ButtonType::colorPrimaryCircleButton,
                                          .icon = "assets/vectors/add_shape.svg", .iconSize = 16}));
    return sheet.save(out, "button");
}

bool boxedSheet(const QString &out)
{
    GallerySheet sheet("Boxed rows 可点击文本与图标", kStates);
    auto boxedText = [](bool selected, bool enabled, bool warning) {
        return new BoxedText({.text = "编辑频道", .selected = selected,
                              .action = enabled ? noop : std::function<void()>(), .warning = warning});
    };
    sheet.addRow("BoxedText", {{boxedText(false, true, false), Drive::none},
                               {boxedText(false, true, false), Drive::hover},
                               {boxedText(false, true, false), Drive::press},
                               {boxedText(true, true, false), Drive::none},
                               {boxedText(false, false, false), Drive::hover}});
    sheet.addRow("BoxedText warning", {{boxedText(false, true, true), Drive::none},
                                       {boxedText(false, true, true), Drive::hover},
                                       {boxedText(false, true, true), Drive::press},
                                       {boxedText(true, true, true), Drive::none},
                                       {boxedText(false, false, true), Drive::none}});
    auto withIcon = [](bool after) {
        return new BoxedTextWithIcon({.icon = "assets/vectors/copy.svg", .iconSize = 16, .iconAfterText = after,
                                      .text = "复制链接", .action = noop});
    };
    sheet.addRow("BoxedTextWithIcon", {{withIcon(false), Drive::none},
                                       {withIcon(false), Drive::hover},
                                       {withIcon(false), Drive::press},
                                       {withIcon(true), Drive::none}});
    sheet.addRow("BoxedTextWithIconBack", {{new BoxedTextWithIconBack(noop), Drive::none},
                                           {new BoxedTextWithIconBack(noop), Drive::hover},
                                           {new BoxedTextWithIconBack(noop), Drive::press}});
    auto menu = [](bool selected, bool warning) {
        auto *entry = new BoxedButtonTextWithIcon({.icon = "assets/vectors/hint.svg", .label = warning ? "退出登录" : "通知设置",
                                                   .selected = selected, .warning = warning, .action = noop});
        entry->setFixedWidth(160);
        return entry;
    };
    sheet.addRow("BoxedButtonTextWithIcon", {{menu(false, false), Drive::none},
                                             {menu(false, false), Drive::hover},
                                             {menu(false, false), Drive::press},
                                             {menu(true, false), Drive::none},
                                             {menu(false, true), Drive::none}});
    sheet.addRow("BoxedTextWithArrow", {{new BoxedTextWithArrow("查看全部", noop), Drive::none},
                                        {new BoxedTextWithArrow("查看全部", noop), Drive::hover},
                                        {new BoxedTextWithArrow("返回上级", noop, true), Drive::press}});
    auto icon = [](bool selected, bool disabled) {
        return new BoxedIcon({.source = "assets/vectors/chat/more.svg", .size = 28, .selected = selected,
                              .disabled = disabled, .hoverBackground = true, .onTap = noop});
    };
    sheet.addRow("BoxedIcon", {{icon(false, false), Drive::none},
                               {icon(false, false), Drive::hover},
                               {icon(false, false), Drive::press},
                               {icon(true, false), Drive::none},
                               {icon(false, true), Drive::press}});
    return sheet.save(out, "boxed");
}

bool iconControlSheet(const QString &out)
{
    GallerySheet sheet("Icon controls 图标控件", kStates);
    sheet.addRow("RadioIcon", {{new RadioIcon(false, {}), Drive::none},
                               {new RadioIcon(false, {}), Drive::hover},
                               {new RadioIcon(true, {}), Drive::press},
                               {new RadioIcon(true, {}), Drive::none}});
    sheet.addRow("RadioToggleIcon", {{new RadioToggleIcon(false, false), Drive::none},
                                     {new RadioToggleIcon(true, false), Drive::none},
                                     {new RadioToggleIcon(true, true), Drive::none},
                                     {new RadioToggleIcon(false, true), Drive::none}});
    sheet.addRow("EyeIcon", {{new EyeIcon(true, {}), Drive::none},
                             {new EyeIcon(true, {}), Drive::hover},
                             {new EyeIcon(false, {}), Drive::press}});
    sheet.addRow("CopyIcon", {{new CopyIcon("abc", {}), Drive::none}, {new CopyIcon("abc", {}), Drive::hover}});
    sheet.addRow("ExpandedIcon", {{new ExpandedIcon(true, false, false), Drive::none},
                                  {new ExpandedIcon(true, false, true), Drive::none},
                                  {new ExpandedIcon(false, false, false), Drive::none},
                                  {new ExpandedIcon(false, false, true), Drive::none},
                                  {new ExpandedIcon(false, true, true), Drive::none}});
    sheet.addRow("ClockIcon, HintIcon", {{new ClockIcon, Drive::none}, {new HintIcon, Drive::none}});
    sheet.addWide("MessageCapsule", new MessageCapsule([](QPoint) {}, [](QPoint) {}, [](QPoint) {}));
    sheet.addWide("MessageCapsule (no reply)", new MessageCapsule([](QPoint) {}, {}, [](QPoint) {}));
    return sheet.save(out, "icon_controls");
}

bool badgeSheet(const QString &out)
{
    GallerySheet sheet("Dots and badges 角标", {"0", "1", "9", "10", "99", "100+"});
    const QList<int> counts = {0, 1, 9, 10, 99, 120};
    for (bool highlight : {true, false}) {
        QList<std::pair<QWidget *, Drive>> dots, framed, sessions;
        for (int count : counts) {
            dots.append({new FixDot(count, highlight), Drive::none});
            framed.append({new FramedDot(count, highlight), Drive::none});
            sessions.append({new SessionBadge(count, highlight), Drive::none});
        }
        const QString suffix = highlight ? " (red)" : " (grey)";
        sheet.addRow("FixDot" + suffix, dots);
        sheet.addRow("FramedDot" + suffix, framed);
        sheet.addRow("SessionBadge" + suffix, sessions);
    }
    sheet.addRow("Dot, DotsEnd, OnlineIcon", {{new Dot(QColor::fromRgba(0xFF00B176), 10, QColor::fromRgba(0xFF121212)), Drive::none},
                                             {new DotsEnd, Drive::none},
                                             {new OnlineIcon, Drive::none}});
    return sheet.save(out, "badges");
}

bool smallViewSheet(const QString &out)
{
    GallerySheet sheet("Dividers, placeholders 分隔线与占位", {"", ""});
    sheet.addWide("AppDivider 268×2", new AppDivider(2, 268));
    sheet.addWide("AppVerticalDivider 16×1", new AppVerticalDivider(16, QColor::fromRgba(0x80FFFFFF), 1));
    sheet.addWide("MenuEmptyArea", new MenuEmptyArea("暂无可选项"));
    sheet.addWide("ButtonSetting", ButtonSetting::areaBanner());
    sheet.addRow("Loading, CardLoading", {{new Loading, Drive::none}, {new CardLoading, Drive::none}});
    sheet.addRow("LoadingCircle, RoundedLoadingBlock", {{new LoadingCircle(30), Drive::none},
                                                        {new RoundedLoadingBlock(120, 16), Drive::none}});
    sheet.addWide("LoadingBlocks", new LoadingBlocks(16, false, {199, 277}));
    for (int i = 0; i < 3; ++i) {
        sheet.addWide(QString("RandomMessageLoadingBlock %1").arg(i + 1),
                      new RandomMessageLoadingBlock(nullptr, [i](int) { return i * 2; }));
    }
    sheet.addWide("TimerBar", new TimerBar);
    return sheet.save(out, "small_views");
}

bool emptySheet(const QString &out)
{
    GallerySheet sheet("EmptyResult 空状态", {"dark", "light dialog"});
    auto *light = new QWidget;
    app_theme::LightDialogThemeProvider::apply(light);
    light->setAutoFillBackground(true);
    QPalette palette = light->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFFEDEDED));
    light->setPalette(palette);
    light->setFixedSize(180, 160);
    auto *inLight = new EmptyResult({.image = "assets/rasters/empty_result.svg", .caption = "未找到匹配结果",
                                     .topGap = 20, .imageHeight = 64, .imageWidth = 64, .fontSize = 14},
                                    light);
    inLight->setGeometry(light->rect());
    auto *dark = new EmptyResult({.image = "assets/rasters/empty_session.svg", .caption = "暂无私信", .topGap = 20,
                                  .imageHeight = 100, .imageWidth = 100});
    dark->setFixedSize(180, 160);
    sheet.addRow("no result", {{dark, Drive::none}, {light, Drive::none}});
    auto *searching = new EmptyResult({.image = "assets/rasters/searching_black.webp", .caption = "搜索中",
                                       .imageHeight = 100, .imageWidth = 100});
    searching->setFixedSize(180, 140);
    sheet.addRow("searching", {{searching, Drive::none}});
    return sheet.save(out, "empty_result");
}

bool overlaySheet(const QString &out)
{
    GallerySheet sheet("Tooltip and crop mask 提示与裁剪", {"", ""});
    auto *icon = new BoxedIcon({.tooltip = "回应表情", .tooltipOffset = QPointF(0, 10),
                                .source = "assets/vectors/chat/emoji_add.svg", .size = 28, .hoverBackground = true});
    auto *spacer = new QWidget;
    spacer->setFixedSize(200, 50);
    sheet.addRow("BoxedIcon with tooltip", {{spacer, Drive::none}, {icon, Drive::hover}});
    auto *photo = new QWidget;
    photo->setFixedSize(260, 200);
    photo->setAutoFillBackground(true);
    QPalette palette = photo->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFF4FA1ED));
    photo->setPalette(palette);
    new MaskLayer(QSizeF(190, 190), true, photo);
    auto *banner = new QWidget;
    banner->setFixedSize(360, 180);
    banner->setAutoFillBackground(true);
    banner->setPalette(palette);
    new MaskLayer(QSizeF(326, 130.4), false, banner);
    sheet.addRow("MaskLayer", {{photo, Drive::none}, {banner, Drive::none}});
    return sheet.save(out, "overlay");
}

} // namespace

// Qt's fontconfig font engine loses a fallback pattern that fontconfig made for it
// (QFontEngineMultiFontConfig::getMatchPatternForFallback) while the sheets measure text: a leak
// inside Qt, not in the views. Read by LeakSanitizer when it runs the gallery; with the fast
// unwinder (the default) the stack ends in fontconfig's library, so that names it too.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QFontEngineMultiFontConfig::getMatchPatternForFallback\n"
           "leak:libfontconfig.so\n";
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app_theme::AppPalette::apply(app);
    // Sheets that do not set their own sources show people and pictures from the providers.
    zeph::installApplicationViewSources(zeph::SessionContext::application());
    const QString out = QDir::current().absoluteFilePath(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                                                   : QStringLiteral(UI_GALLERY_DEFAULT_DIR));
    // Pictures the sheets cache by a relative path land in a folder of their own, never in the
    // checkout or the build tree.
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        qFatal("cannot work in a temporary folder: %s", qPrintable(workDir.errorString()));
    }
    bool ok = true;
    for (auto sheet : {textSheet, iconSheet, buttonSheet, boxedSheet, iconControlSheet, badgeSheet, smallViewSheet,
                       emptySheet, overlaySheet}) {
        ok = sheet(out) && ok;
    }
    for (auto sheet : {gallery::menuSheet, gallery::selectSheet, gallery::valueControlSheet, gallery::pickerSheet}) {
        ok = sheet(out) && ok;
    }
    for (auto sheet : {gallery::inputSheet, gallery::dialogSheet, gallery::appBarSheet}) {
        ok = sheet(out) && ok;
    }
    for (auto sheet : {gallery::avatarSheet, gallery::userRowSheet, gallery::userCardSheet, gallery::reactionSheet,
                       gallery::webviewStandinSheet, gallery::composerFieldSheet, gallery::composerLongParagraphSheet}) {
        ok = sheet(out) && ok;
    }
    for (auto sheet : {gallery::mentionListSheet, gallery::emojiPanelSheet, gallery::stickerTabSheet}) {
        ok = sheet(out) && ok;
    }
    for (auto sheet : {gallery::channelListSheet, gallery::channelMembersSheet, gallery::channelDragSheet}) {
        ok = sheet(out) && ok;
    }
    ok = gallery::joinChannelSheet(out) && ok;
    ok = gallery::lotterySheet(out) && ok;
    ok = gallery::voiceToolsSheet(out) && ok;
    ok = gallery::voiceBandSheets(out) && ok;
    ok = gallery::voiceRobotSheet(out) && ok;
    ok = gallery::memberPanelSheet(out) && ok;
    ok = gallery::areaInvitationSheet(out) && ok;
    ok = gallery::accessMembersSheet(out) && ok;
    ok = gallery::areaMenusSheets(out) && ok;
    ok = gallery::mainWindowSheet(out) && ok;
    ok = gallery::loginSheets(out) && ok;
    ok = gallery::startupSheet(out) && ok;
    ok = gallery::timelineSheet(out) && ok;
    ok = gallery::messageRowsSheet(out) && ok;
    ok = gallery::messagePartsSheet(out) && ok;
    ok = gallery::navSheets(out) && ok;
    ok = gallery::friendActionsSheet(out) && ok;
    ok = gallery::invitationSheet(out) && ok;
    ok = gallery::composerExtrasSheets(out) && ok;
    ok = gallery::mediaSheets(out) && ok;
    ok = gallery::topMessagesSheet(out) && ok;
    ok = gallery::messageHelloSheet(out) && ok;
    ok = gallery::rewardsSheets(out) && ok;
    ok = gallery::discoverSheets(out) && ok;
    ok = gallery::createAreaSheets(out) && ok;
    ok = gallery::areaSmallViewsSheet(out) && ok;
    ok = gallery::areaPageSheet(out) && ok;
    ok = gallery::areaSettingsSheets(out) && ok;
    ok = gallery::areaAdminSheets(out) && ok;
    ok = gallery::channelSettingsSheets(out) && ok;
    ok = gallery::textMessagesSheet(out) && ok;
    ok = gallery::messageMenusSheet(out) && ok;
    ok = gallery::reportDialogSheet(out) && ok;
    ok = gallery::sendBarSheet(out) && ok;
    ok = gallery::sendFileConfirmSheet(out) && ok;
    ok = gallery::screenShareSheets(out) && ok;
    ok = gallery::settingsSheets(out) && ok;
    ok = gallery::createChannelSheet(out) && ok;
    ok = gallery::mixerSheets(out) && ok;
    ok = gallery::voiceFloatingSheets(out) && ok;
    ok = gallery::accountSheets(out) && ok;
    ok = gallery::sessionsSheet(out) && ok;
    ok = gallery::chatPageSheet(out) && ok;
    ok = gallery::vipSheets(out) && ok;
    ok = gallery::voiceSettingsSheets(out) && ok;
    ok = gallery::shareViewerSheets(out) && ok;
    QTextStream(stdout) << "gallery written to " << QDir(out).absolutePath() << "\n";
    return ok ? 0 : 1;
}
