#include "gallery_inputs.h"

#include "gallery_sheet.h"

#include "app_theme/light_dialog_theme_provider.h"
#include "app_theme/theme_data_helper.h"
#include "ui/nav/setting_pages.h"
#include "uikit/title_bar/draggable_app_bar.h"
#include "uikit/title_bar/full_app_bar.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_services.h"
#include "uikit/text_and_icons/marquee_text.h"
#include "uikit/inputs/multi_line_input.h"
#include "uikit/dialogs/network_lost_dialog_wrapper.h"
#include "uikit/inputs/password_input.h"
#include "uikit/inputs/single_line_password_input.h"
#include "uikit/inputs/phone_input.h"
#include "uikit/inputs/single_line_phone_input.h"
#include "uikit/inputs/sms_code_input.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "uikit/dialogs/prompt_dialog.h"
#include "uikit/inputs/common_search_bar.h"
#include "uikit/inputs/searching.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "uikit/settings/setting_main_header.h"
#include "uikit/settings/setting_button_text.h"
#include "uikit/settings/setting_banner_wrapper.h"
#include "uikit/settings/setting_banner.h"
#include "uikit/inputs/single_line_input.h"
#include "uikit/inputs/under_line_input.h"
#include "uikit/title_bar/area_voice_detail_page_switch_toggle_wrapper.h"
#include "uikit/title_bar/create_channel_top_title.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using gallery::Drive;
using gallery::GallerySheet;
using namespace ui;

namespace {

template <class T>
T *sized(T *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

QWidget *onWhite(QWidget *child, int width)
{
    auto *box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box->setPalette(palette);
    app_theme::LightDialogThemeProvider::apply(box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(child);
    box->setFixedWidth(width);
    return box;
}

TextEditingController *textOf(const QString &text, QObject *owner)
{
    return new TextEditingController(text, owner);
}

// A window-sized snapshot of a presenter's surface over a placeholder page.
QLabel *snapshot(const std::function<DialogRoute *(QWidget *)> &open)
{
    QWidget window;
    app_theme::ThemeDataHelper::installAppTheme(&window);
    window.resize(760, 460);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFF2B2B2B));
    window.setPalette(palette);
    auto *page = new QLabel(QStringLiteral("  频道消息 …"), &window);
    page->setGeometry(0, 40, 760, 40);
    window.show();
    DialogRoute *route = open(&window);
    QApplication::processEvents();
    for (auto *wrapper : window.findChildren<DialogAnimationWrapper *>()) {
        wrapper->skipToEnd();
    }
    QApplication::processEvents();
    auto *label = new QLabel;
    label->setPixmap(window.grab());
    if (route) {
        route->pop();
    }
    return label;
}

class StillOffline : public ReachabilitySource {
public:
    [[nodiscard]] bool networkLost() const override { return true; }
};

} // namespace

namespace gallery {

bool inputSheet(const QString &out)
{
    GallerySheet sheet("Text inputs 输入框", {"empty 空", "filled 已填写", "other 其他"});
    static ManualCapsLockSource capsOn;
    capsOn.setCapsLockOn(true);
    static ManualCapsLockSource capsOff;
    sheet.addRow("UnderLineInput",
                 {{sized(new UnderLineInput({.hintText = "请输入频道名称", .maxLength = 20, .showCounter = true}), 260), Drive::none},
                  {sized(new UnderLineInput({.controller = textOf("语音频道", &sheet), .maxLength = 20, .showCounter = true}), 260), Drive::none},
                  {sized(new UnderLineInput({.disabled = true, .controller = textOf("只读 disabled", &sheet), .maxLength = 20}), 260), Drive::none}});
    sheet.addRow("UnderLineInput light",
                 {{onWhite(new UnderLineInput({.hintText = "请输入分组名称", .maxLength = 20, .lineColor = QColor::fromRgba(0x21000000), .showCounter = true, .lightDialog = true}), 284), Drive::none},
                  {onWhite(new UnderLineInput({.controller = textOf("新的分组", &sheet), .maxLength = 20, .lineColor = QColor::fromRgba(0x21000000), .showCounter = true, .lightDialog = true}), 284), Drive::none}});
    sheet.addRow("SingleLineInput",
                 {{sized(new SingleLineInput({.hintText = "给你的域取个名字", .maxLength = 20}), 260), Drive::none},
                  {sized(new SingleLineInput({.controller = textOf("星澜小站", &sheet), .maxLength = 20}), 260), Drive::none},
                  {onWhite(new SingleLineInput({.hintText = "邀请码", .maxLength = 6, .characterLimitation = InputCharacterLimitation::alphanumericsOnly}), 284), Drive::none}});
    auto *intro = new TextEditingController("第一行\n第二行的自我介绍", &sheet);
    sheet.addRow("MultiLineInput",
                 {{sized(new MultiLineInput({.hintText = "输入你的自我介绍", .controller = new TextEditingController({}, &sheet)}), 260), Drive::none},
                  {sized(new MultiLineInput({.hintText = "输入你的自我介绍", .controller = intro}), 260), Drive::none}});
    auto *maskedText = new TextEditingController("secret_pw1", &sheet);
    auto *masked = sized(new PasswordInput({.hintText = "在此输入密码", .controller = maskedText, .capsLock = &capsOn}), 260);
    sheet.addRow("PasswordInput",
                 {{sized(new PasswordInput({.hintText = "在此输入密码", .capsLock = &capsOff}), 260), Drive::none},
                  {masked, Drive::none},
                  {sized(new PasswordInput({.hintText = "再次输入密码", .isError = true, .controller = textOf("wrong", &sheet), .capsLock = &capsOff}), 260), Drive::none}});
    auto *clear = sized(new SingleLinePasswordInput({.hintText = "8-30位英文、数字与符号组合", .capsLock = &capsOff}), 260);
    auto *shown = sized(new SingleLinePasswordInput({.hintText = "请再次输入你的密码", .capsLock = &capsOn}), 260);
    shown->field()->setOwnerText("visible_pw2");
    shown->toggle(true);
    sheet.addRow("SingleLinePasswordInput",
                 {{clear, Drive::none}, {shown, Drive::none},
                  {sized(new SingleLinePasswordInput({.hintText = "请再次输入你的密码", .isError = true}), 260), Drive::none}});
    sheet.addRow("PhoneInput / SingleLinePhoneInput",
                 {{sized(new PhoneInput({}), 260), Drive::none},
                  {sized(new PhoneInput({.controller = textOf("13800138000", &sheet)}), 260), Drive::none},
                  {sized(new SingleLinePhoneInput({.isError = true}), 260), Drive::none}});
    sheet.addRow("SmsCodeInput",
                 {{sized(new SmsCodeInput({.count = -1}), 260), Drive::none},
                  {sized(new SmsCodeInput({.controller = textOf("123456", &sheet), .count = 59}), 260), Drive::none},
                  {sized(new SmsCodeInput({.isError = true, .count = 0}), 260), Drive::none}});
    sheet.addRow("SmsCodeSingleInput",
                 {{sized(new SmsCodeSingleInput({.hintText = "请输入验证码", .count = -1}), 260), Drive::none},
                  {sized(new SmsCodeSingleInput({.hintText = "在此输入验证码", .count = 42}), 260), Drive::none}});
    sheet.addRow("SingleLineSearchBar",
                 {{sized(new SingleLineSearchBar({.placeholder = "搜索成员", .onChanged = [](const QString &) {}}), 260), Drive::none},
                  {sized(new SingleLineSearchBar({.placeholder = "搜索", .initialText = "星澜", .onChanged = [](const QString &) {}}), 260), Drive::none},
                  {onWhite(new SingleLineSearchBar({.placeholder = "搜索", .onChanged = [](const QString &) {}, .lineColor = QColor::fromRgba(0x21000000), .light = true}), 284), Drive::none}});
    sheet.addRow("CommonSearchBar", {{sized(CommonSearchBar::number([](const QString &) {}), 260), Drive::none},
                                     {onWhite(CommonSearchBar::number([](const QString &) {}), 284), Drive::none}});
    auto *marquee = new MarqueeText("一首很长很长很长的歌曲名称 - 一位歌手", app_theme::AppTextStyle::of(12, 400, 0xFFDCDCDC));
    marquee->setFixedSize(160, 18);
    auto *still = new MarqueeText("短歌 - 歌手", app_theme::AppTextStyle::of(12, 400, 0xFFDCDCDC));
    still->setFixedSize(160, 18);
    sheet.addRow("MarqueeText", {{still, Drive::none}, {marquee, Drive::none}});
    auto *searching = new Searching(10);
    searching->setFixedSize(220, 200);
    sheet.addRow("Searching", {{searching, Drive::none}});
    return sheet.save(out, "text_inputs");
}

bool dialogSheet(const QString &out)
{
    GallerySheet sheet("Dialogs 对话框", {""});
    sheet.addWide("showCustomConfirmDialog", snapshot([](QWidget *window) {
        return openBasicDialog(window, [](DialogRoute &) -> QWidget * {
            auto *inset = new QWidget;
            auto *layout = new QVBoxLayout(inset);
            layout->setContentsMargins(16, 12, 16, 13);
            auto *content = new QLabel(QStringLiteral("退出后将不再接收该域的消息"));
            layout->addWidget(new ConfirmWidget({.title = "确定要退出域吗？", .content = content, .confirmText = "退出"}));
            return inset;
        }, {.width = widthOf(DialogWidth::mini)});
    }));
    sheet.addWide("warning (waring)", snapshot([](QWidget *window) {
        return openBasicDialog(window, [](DialogRoute &) -> QWidget * {
            auto *inset = new QWidget;
            auto *layout = new QVBoxLayout(inset);
            layout->setContentsMargins(16, 12, 16, 13);
            layout->addWidget(new ConfirmWidget({.title = "确定要删除这个频道吗？这个操作无法撤销",
                                                 .waring = true,
                                                 .content = new QLabel(QStringLiteral("频道内的消息将全部删除")),
                                                 .confirmText = "删除"}));
            layout->addSpacing(12);
            layout->addWidget(new DialogBottomButton(QStringLiteral("确定"), [] {}));
            return inset;
        }, {.width = widthOf(DialogWidth::mini)});
    }));
    sheet.addWide("showNetworkLostMask", snapshot([](QWidget *window) {
        static StillOffline offline;
        return openBasicDialog(window, [](DialogRoute &route) -> QWidget * {
            return new NetworkLostDialogWrapper([&route] { route.pop(); }, offline);
        }, {.barrierDismissible = false, .height = 296, .width = 548});
    }));
    auto *prompt = new PromptDialog({}, {});
    prompt->setState({.showToggleButtonPrompt = true, .noMorePrompt = true});
    for (auto *wrapper : prompt->findChildren<DialogAnimationWrapper *>()) {
        wrapper->skipToEnd();
    }
    sheet.addWide("PromptDialog", prompt);
    return sheet.save(out, "dialogs");
}

bool appBarSheet(const QString &out)
{
    GallerySheet sheet("App bar and settings frame 标题栏与设置", {""});
    auto *main = new DraggableAppBar(30, {.showMaximize = true,
                                          .doubleClickMaximize = true,
                                          .showVoiceDetailToggle = true,
                                          .showInvitationAndMinimal = true,
                                          .voiceDetailToggle = [] {
                                              auto *toggle = new AreaVoiceDetailPageSwitchToggleWrapper({}, {});
                                              toggle->setShown(true);
                                              return toggle;
                                          }});
    main->setFixedWidth(700);
    sheet.addWide("main window (in a voice channel)", main);
    auto *full = new FullAppBar;
    full->setFixedWidth(700);
    sheet.addWide("FullAppBar (dialogs)", full);
    auto *support = new DraggableAppBar(30, {.showMaximize = false, .closeExits = true, .showSupport = true});
    support->setFixedWidth(700);
    sheet.addWide("support, close exits", support);

    auto *side = new QWidget;
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SettingMainHeader("用户设置"));
    column->addWidget(new SettingButtonText({.text = "账号设置", .icon = "assets/vectors/person.svg", .selected = true}));
    column->addWidget(new SettingButtonText({.text = "隐私设置", .icon = "assets/vectors/Incognito.svg"}));
    column->addWidget(new SettingButtonText({.text = "星澜域", .icon = "assets/vectors/menu_icon.svg", .keepIconColors = true}));
    column->addWidget(new SettingButtonText({.text = "退出登录", .icon = "assets/vectors/exit.svg", .warning = true}));
    side->setFixedWidth(240);
    sheet.addWide("settings side bar", side);
    auto *banner = new SettingBannerWrapper(zeph::settingTitleForRoute("/setting/voice/device"));
    banner->setFixedWidth(500);
    sheet.addWide("SettingBannerWrapper", banner);
    auto *loading = new SettingBannerWrapper(zeph::settingTitleForRoute("/setting"));
    loading->setFixedWidth(500);
    sheet.addWide("unknown route", loading);
    sheet.addWide("SettingBanner", new SettingBanner("支付方式"));
    sheet.addWide("create-channel title", onWhite(new CreateChannelTopTitle(false, "AG", {}), 120));
    return sheet.save(out, "app_bar");
}

} // namespace gallery
