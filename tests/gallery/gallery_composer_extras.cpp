#include "gallery_composer_extras.h"

#include "gallery_sheet.h"

#include "data/data/session_context.h"
#include "data/models/area_detail.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/addons/bot_item_chat_bot.h"
#include "ui/pages/chat/send_bar/addons/send_bar_enabled_button.h"
#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"
#include "ui/pages/chat/send_bar/addons/send_bar_popup_area.h"
#include "ui/pages/chat/send_bar/bars/blocked_send_bar.h"
#include "ui/pages/chat/send_bar/bars/forbidden_send_bar.h"
#include "ui/pages/chat/send_bar/bars/speech_interval_bar.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_container.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEnterEvent>
#include <QVBoxLayout>

using namespace zeph;

namespace gallery {

namespace {

/// Everything one sheet needs kept alive while it is captured.
struct Page {
    RichEditingController controller;
    RichEditorBloc editor{QStringLiteral("area-text-area-20001"), SessionContext::application().richEditor()};
    SenderBloc sender{SessionContext::application()};
    AreaBloc area{SessionContext::application(), QStringLiteral("20001"), 1};
    AppFocusCubit focus;
};

void composerExtrasSettle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

void grant(AreaBloc &area, QStringList keys)
{
    AreaDetail detail;
    detail.id = QStringLiteral("20001");
    detail.privilegeKeys = std::move(keys);
    area.add(AreaDetailsChanged{detail});
}

QWidget *pane(Page &page, bool inArea, bool important, bool official)
{
    page.sender.add(SenderSessionChanged{inArea ? QStringLiteral("c1") : QStringLiteral("10002"), 0, std::nullopt, {},
                                         inArea ? QStringLiteral("20001") : QString()});
    for (int i = 0; i < 20 && page.sender.state().sessionId.isEmpty(); ++i) {
        composerExtrasSettle();
    }
    grant(page.area, {QStringLiteral("IMPORTANT_MESSAGE")});
    if (official) {
        page.sender.add(SenderChangeSpecialMessageTagState{RichEditorButtonType::official, true});
    } else if (important) {
        page.sender.add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, true});
    }
    page.controller.setValue({QStringLiteral("第一行 **粗体** 与 ~~删除~~\n第二行 <u>下划线<u>"), TextSelection{4, 10}, {}});
    page.editor.add(RichEditorButtonStateChange{RichEditorButtonType::bold, true});
    auto *host = new QWidget;
    host->setFixedSize(460, 300);
    auto *anchor = new QWidget(host);
    anchor->setGeometry(0, 250, 420, 50);
    RichEditorPageContext context;
    context.controller = &page.controller;
    context.editor = &page.editor;
    context.sender = &page.sender;
    context.area = inArea ? &page.area : nullptr;
    context.focus = nullptr;
    context.widthAnchor = anchor;
    auto *wrapper = new RichEditorWrapper(context, nullptr, host);
    wrapper->setGeometry(0, 0, 460, 300);
    page.editor.add(RichEditorChangeEditorWindowState{true, inArea ? QStringLiteral("发送到 #大厅") : QStringLiteral("发送给 小李")});
    return host;
}

QWidget *column(QList<QWidget *> children, int width)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QWidget *child : children) {
        layout->addWidget(child);
    }
    box->setFixedWidth(width);
    return box;
}

bool paneSheet(const QString &out)
{
    Page area;
    Page areaOfficial;
    Page direct;
    auto *sheet = new GallerySheet(QStringLiteral("Rich editor pane"), {QStringLiteral("area"), QStringLiteral("direct chat (77 px down)")});
    sheet->addRow(QStringLiteral("bold on, important set"), {{pane(area, true, true, false), Drive::none}, {pane(direct, false, false, false), Drive::none}});
    sheet->addRow(QStringLiteral("official set (area)"), {{pane(areaOfficial, true, false, true), Drive::none}, {new QWidget, Drive::none}});
    composerExtrasSettle();
    const bool ok = sheet->save(out, QStringLiteral("composer_rich_editor_pane"));
    delete sheet;
    return ok;
}

Message replyMessage()
{
    TextMessage m;
    m.id = QStringLiteral("m1");
    m.channelId = QStringLiteral("c1");
    m.senderUid = QStringLiteral("10002");
    m.content = QStringLiteral("明天下午三点在大厅集合，别忘了带上报名表和身份证");
    return Message(m);
}

bool tagsSheet(const QString &out)
{
    const auto names = [](const QString &) { return std::optional<QString>(QStringLiteral("小李")); };
    SenderState all;
    all.replyMessages = {replyMessage()};
    all.specialStyleList = {RichEditorButtonType::important};
    all.mode = SenderMode::music;
    SenderState chat;
    chat.specialStyleList = {RichEditorButtonType::official};
    chat.mode = SenderMode::chat;
    auto *sheet = new GallerySheet(QStringLiteral("Send bar tags"), {QStringLiteral("tags")});
    auto row = [&](const SenderState &state) {
        auto *container = new SendBarTagsContainer(SendBarTagsWrapper::tagsFor(state, nullptr, names));
        container->setFixedWidth(620);
        return container;
    };
    sheet->addRow(QStringLiteral("reply, important, music bot"), {{row(all), Drive::none}});
    sheet->addRow(QStringLiteral("official, chat bot"), {{row(chat), Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("composer_tags"));
    delete sheet;
    return ok;
}

bool barsSheet(const QString &out)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    AreaBloc area(SessionContext::application(), QStringLiteral("20001"), 1);
    area.add(AreaTextForbiddenChanged{true, QDateTime::fromMSecsSinceEpoch(now + 65'000)});
    SenderBloc idle(SessionContext::application(), nullptr, SenderBloc::Dependencies{[now] { return now; }, nullptr, {}});
    idle.add(SenderSetTextGap{90});
    SenderBloc counting(SessionContext::application(), nullptr, SenderBloc::Dependencies{[now] { return now; }, nullptr, {}});
    counting.add(SenderSetTextGap{90});
    counting.add(SenderSendMessageDone{now - 1000});

    auto *sheet = new GallerySheet(QStringLiteral("Restricted and slow-mode bars"), {QStringLiteral("bar")});
    auto sized = [](QWidget *w) {
        w->setFixedWidth(620);
        return w;
    };
    sheet->addRow(QStringLiteral("blocked partner"), {{sized(new BlockedSendBar(nullptr, QStringLiteral("10002"))), Drive::none}});
    sheet->addRow(QStringLiteral("channel-blocked role"), {{sized(new ChannelBlockedSendBar), Drive::none}});
    sheet->addRow(QStringLiteral("text ban, 65 s left"), {{sized(new ForbiddenSendBar(&area, [now] { return now; })), Drive::none}});
    auto *idleBar = new SpeechIntervalBar(&idle, [now] { return now; });
    sheet->addRow(QStringLiteral("slow mode 90 s, idle"), {{idleBar, Drive::none}});
    auto *countingBar = new SpeechIntervalBar(&counting, [now] { return now; });
    sheet->addRow(QStringLiteral("slow mode 90 s, counting"), {{countingBar, Drive::none}});
    ui::TooltipWrapperProps tip{idleBar->tooltipText(), QSizeF(370, 200), QPointF(0, 10), 3};
    sheet->addRow(QStringLiteral("slow mode tooltip"), {{column({new SpeechIntervalBar(&idle, [now] { return now; }),
                                                                 ui::TooltipWrapper::buildBubble(tip)},
                                                                400),
                                                         Drive::none}});
    composerExtrasSettle();
    const bool ok = sheet->save(out, QStringLiteral("composer_restricted_bars"));
    delete sheet;
    return ok;
}

bool popupsSheet(const QString &out)
{
    Page page;
    grant(page.area, {QStringLiteral("ORGANIZE_LOTTERY")});
    QWidget window;
    const auto build = [&](SendBarButtonType type, const QString &route, bool lottery, bool musicBot) {
        SendBarAddonContext context;
        context.sender = &page.sender;
        context.area = lottery ? &page.area : nullptr;
        context.route = [route] { return route; };
        context.musicBotEnabled = [musicBot] { return musicBot; };
        auto *button = new SendBarEnabledButton(type, context, &window);
        return new SendBarPopupArea(button->actions());
    };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    auto *cooling = new SendBarPopupArea({new BotItemChatBot({}, [now] { return now + 12'400; }, [now] { return now; }),
                                          new SendBarOverlayItem({{}, {}, SendBarEnabledButton::kMusicBotTitle,
                                                                  QStringLiteral("assets/vectors/chat/music_bot.svg"), std::nullopt, true, false})});
    auto *sharing = new SendBarPopupArea({new SendBarOverlayItem({{}, {}, SendBarEnabledButton::kUploadTitle,
                                                                  QStringLiteral("assets/vectors/chat/document_arrow_up.svg"), std::nullopt, true, false}),
                                          new SendBarOverlayItem({{}, {}, SendBarEnabledButton::kAccompanimentTitle,
                                                                  QStringLiteral("assets/vectors/area/music_play.svg"),
                                                                  SendBarEnabledButton::kScreenShareTooltip, false, true})});
    auto *sheet = new GallerySheet(QStringLiteral("Send bar add-on popups"), {QStringLiteral("popup"), QStringLiteral("hovered first item")});
    auto hovered = [](SendBarPopupArea *area) {
        return std::pair<QWidget *, Drive>{area, Drive::none};
    };
    auto withHover = [&](SendBarPopupArea *area) {
        QWidget *first = area->items().first();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(first, &enter);
        return std::pair<QWidget *, Drive>{area, Drive::none};
    };
    sheet->addRow(QStringLiteral("plus, outside an area"),
                  {hovered(build(SendBarButtonType::file, "/home/chat", false, false)),
                   withHover(build(SendBarButtonType::file, "/home/chat", false, false))});
    sheet->addRow(QStringLiteral("plus, area, no lottery"),
                  {hovered(build(SendBarButtonType::file, "/area/detail/20001", false, false)),
                   withHover(build(SendBarButtonType::file, "/area/detail/20001", false, false))});
    sheet->addRow(QStringLiteral("plus, area, lottery"),
                  {hovered(build(SendBarButtonType::file, "/area/detail/20001", true, false)),
                   withHover(build(SendBarButtonType::file, "/area/detail/20001", true, false))});
    sheet->addRow(QStringLiteral("robot, music bot switch on"),
                  {hovered(build(SendBarButtonType::robot, "/area/detail/20001", false, true)),
                   withHover(build(SendBarButtonType::robot, "/area/detail/20001", false, true))});
    sheet->addRow(QStringLiteral("chat bot cooling down; screen sharing"), {hovered(cooling), hovered(sharing)});
    composerExtrasSettle();
    const bool ok = sheet->save(out, QStringLiteral("composer_addon_popups"));
    delete sheet;
    return ok;
}

} // namespace

bool composerExtrasSheets(const QString &out)
{
    bool ok = paneSheet(out);
    ok = tagsSheet(out) && ok;
    ok = barsSheet(out) && ok;
    ok = popupsSheet(out) && ok;
    return ok;
}

} // namespace gallery
