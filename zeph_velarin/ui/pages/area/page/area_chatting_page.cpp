#include "ui/pages/area/page/area_chatting_page.h"

#include "logic/cubit/member_panel/member_panel_flag.h"

#include "ui/pages/area/page/area_page_parts.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/bloc/top_message/top_message_holder.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "data/data/user_data_provider.h"
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/chat/messages/message_decoration/message_action_wiring.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "ui/pages/chat/pages/area_messages_page.h"
#include "ui/pages/chat/top_messages/top_message_bar_wrapper.h"
#include "ui/pages/chat/top_messages/top_message_bar.h"
#include "ui/pages/chat/top_messages/top_message_jumps.h"
#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "ui/pages/chat/send_bar/send_bar_tooltip_switcher.h"
#include "bloc/observe.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/mention/mention_listener.h"
#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"
#include "ui/pages/area/page/shake_send_bar.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include <memory>

namespace zeph {

using namespace area_page_parts;

namespace {

MentionBloc *mentionOf(MainBlocsProvider *tree)
{
    auto *holder = tree ? tree->holderAs<MentionHolder>(MainHolderRow::mention) : nullptr;
    return holder ? &holder->bloc() : nullptr;
}

} // namespace

// ---- chat page ----

AreaChattingPage::~AreaChattingPage()
{
    // The send bar, its listeners and the editor pane use m_text: they end while it still lives,
    // not after it in QWidget's own clean-up.
    QList<QPointer<QObject>> children;
    for (QObject *child : this->children()) {
        children.append(child);
    }
    for (const QPointer<QObject> &child : children) {
        delete child.data(); // null when an earlier one took it along
    }
}

AreaBloc *AreaChattingPage::bloc() const
{
    return m_bloc;
}

AreaChattingPage::AreaChattingPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline,
                                   MainBlocsProvider *tree, const SendBarExtras &extras, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_tree(tree)
    , m_driver(driver)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (timeline) {
        AreaMessagesPage::Rows rows;
        rows.holders = {m_tree, driver.sender(), &bloc};
        rows.hooks = areaMessageActionHooks(bloc, rows.holders, timeline->repository());
        rows.hooks->emojiPanel = extras.emojiPanelFor(tree);
        rows.hooks->addSticker = extras.stickerAdderFor(tree);
        // A secondary click on a sender's avatar opens the member menu, without "调度到"; the
        // level is looked up.
        rows.avatarMenu = [self = QPointer<AreaChattingPage>(this)](const Message &message, QPoint global) {
            if (!self || !self->bloc()) {
                return;
            }
            const QString uid = message.common().senderUid;
            const UserPtr known = self->bloc()->session().users().getUserSync(UserId::fromUid(uid));
            User member = known ? User(*known) : User();
            member.uid = uid;
            AreaMenus::of(self, self->bloc(), self->tree())->showAvatarMenu(global, member, std::nullopt, false);
        };
        auto *messages = new AreaMessagesPage(*timeline, nullptr, std::move(rows));
        if (TopMessageBloc *pins = TopMessageHolder::of(tree)) {
            TopMessageNames names;
            if (SenderBloc *sender = driver.sender()) {
                names = sender->session().users().names();
            }
            messages->pinnedBarSlot()->layout()->addWidget(new TopMessageBarWrapper(*pins, nullptr, std::move(names)));
            followTopMessageJumps(*pins, *messages->list(), *timeline);
        }
        layout->addWidget(messages);
        if (SenderBloc *sender = driver.sender()) {
            m_editor = new RichEditorBloc(RichEditorBloc::areaEditorName(bloc.areaId()), sender->session().richEditor(), this);
            m_editor->add(RichEditorInit{});
            m_sendBar = buildSendBar(bloc, driver, nav, *sender, extras);
            messages->setSendBar(m_sendBar);
            messages->setSendBarTooltip(new SendBarTooltipSwitcher(*sender, m_tree ? &m_tree->onBoardCubit() : nullptr));
            buildRichEditorPane(bloc, nav, *sender);
        }
    }
    const AreaState &state = bloc.state();
    if (auto channel = channelOf(state)) {
        updateChannel(bloc.areaId(), *channel);
    }
    auto last = std::make_shared<AreaState>(state);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this, last] {
        if (!m_bloc) {
            return;
        }
        const AreaState &now = m_bloc->state();
        const std::optional<Channel> before = channelOf(*last);
        const std::optional<Channel> after = channelOf(now);
        *last = now;
        const std::optional<QString> beforeId = before ? std::optional(before->id) : std::nullopt;
        const std::optional<QString> afterId = after ? std::optional(after->id) : std::nullopt;
        if (beforeId != afterId) {
            if (after) {
                updateChannel(m_bloc->areaId(), *after);
            }
        } else if (after && before->textGapSecond != after->textGapSecond && after->textGapSecond) {
            m_driver.setTextGap(*after->textGapSecond);
        }
    });
    auto lastRoute = std::make_shared<QString>(nav.state().route);
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this, lastRoute, navPtr = QPointer<NavBloc>(&nav)] {
        if (!navPtr) {
            return;
        }
        const QString route = navPtr->state().route;
        const QString before = std::exchange(*lastRoute, route);
        const bool leaving = before.startsWith(QLatin1String("/area/detail"))
            && (route.startsWith(QLatin1String("/area/setting")) || !route.startsWith(QLatin1String("/area/channel/setting")));
        if (leaving && !m_channelId.isEmpty()) {
            m_driver.cacheEditing(m_text.text());
        }
    });
}

MainBlocsProvider *AreaChattingPage::tree() const
{
    return m_tree;
}

QWidget *AreaChattingPage::buildSendBar(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, SenderBloc &sender,
                                        const SendBarExtras &extras)
{
    MainBlocsProvider *provider = m_tree;
    AreaSendBarWrapper::Props props;
    props.area = &bloc;
    props.restricted = extras.restricted;
    props.bar.pieces = extras.bar;
    props.bar.tree = provider;
    props.bar.controller = &m_text;
    props.bar.sender = &sender;
    props.bar.focus = provider ? &provider->appFocusCubit() : nullptr;
    props.bar.nav = &nav;
    QPointer<NavBloc> navGuard(&nav);
    props.bar.route = [navGuard] { return navGuard ? navGuard->state().route : QString(); };
    QPointer<AreaBloc> area(&bloc);
    props.bar.actions.canMentionAll = [area] { return area && area->state().canMentionAll(); };
    props.bar.actions.canSendImportant = [area] { return area && area->state().canSendImportantMessage(); };
    props.bar.area = &bloc;
    props.bar.editor = m_editor;
    props.bar.mentionsEnabled = true;
    QPointer<AreaChattingPage> self(this);
    QPointer<SenderBloc> senderGuard(&sender);
    props.bar.attach = [self, senderGuard](SendBar &bar) {
        if (self && senderGuard) {
            self->attachSendBar(bar, *senderGuard);
        }
    };
    QPointer<AreaChatDriver> driverGuard(&driver);
    props.wrapNormal = [driverGuard](QWidget *bar) -> QWidget * {
        return driverGuard ? new ShakeSendBar(bar, *driverGuard) : bar;
    };
    return new AreaSendBarWrapper(std::move(props));
}

void AreaChattingPage::attachSendBar(SendBar &bar, SenderBloc &sender)
{
    MainBlocsProvider *provider = m_tree;
    AppFocusCubit *focus = provider ? &provider->appFocusCubit() : nullptr;
    QPointer<RichEditorBloc> editor(m_editor);
    if (editor) {
        new RichEditorListener({bar.textField()->field(), &m_text, editor, false, &sender, focus, nullptr});
    }
    MentionBloc *mention = mentionOf(m_tree);
    if (!mention) {
        return;
    }
    QPointer<AreaBloc> area(m_bloc);
    new MentionListener({.field = bar.field(),
                         .mention = mention,
                         .sender = &sender,
                         .isRich = false,
                         .focus = focus,
                         .isOpenRichEditor = [editor] { return editor && editor->state().isOpenRichEditor; },
                         .canMentionAll = [area] { return area && area->state().canMentionAll(); }});
    // Back in text mode the picker records the field's text (without searching), so its
    // mentions are known before the next keystroke.
    auto lastMode = std::make_shared<SenderMode>(sender.state().mode);
    QPointer<MentionBloc> mentionGuard(mention);
    QPointer<RichEditingController> controller(&m_text);
    connect(&sender, &bloc::BlocBase::stateChanged, &bar, [lastMode, mentionGuard, controller, s = QPointer(&sender)] {
        if (!s) {
            return;
        }
        const SenderMode mode = s->state().mode;
        const SenderMode before = std::exchange(*lastMode, mode);
        if (before != mode && mode == SenderMode::text && mentionGuard && !mentionGuard->isClosed() && controller) {
            mentionGuard->add(MentionTextToKeyWords{-1, -1, controller->text(), false});
        }
    });
}

void AreaChattingPage::buildRichEditorPane(AreaBloc &bloc, NavBloc &nav, SenderBloc &sender)
{
    MainBlocsProvider *provider = m_tree;
    AppFocusCubit *focus = provider ? &provider->appFocusCubit() : nullptr;
    RichEditorPageContext context;
    context.controller = &m_text;
    context.editor = m_editor;
    context.sender = &sender;
    context.area = &bloc;
    context.focus = focus;
    context.mentionsEnabled = true;
    QPointer<AreaChattingPage> self(this);
    context.submitText = [self] {
        auto *wrapper = self ? qobject_cast<AreaSendBarWrapper *>(self->m_sendBar.data()) : nullptr;
        if (SendBar *bar = wrapper ? wrapper->sendBar() : nullptr) {
            bar->actions().submitText(self->m_text);
        }
    };
    QPointer<NavBloc> navGuard(&nav);
    QPointer<SenderBloc> senderGuard(&sender);
    context.emojiButton = [self, focus = QPointer<AppFocusCubit>(focus), navGuard, senderGuard, tree = m_tree]() -> QWidget * {
        if (!self || !senderGuard) {
            return nullptr;
        }
        SendEmojiButton::Props props;
        props.controller = &self->m_text;
        props.sender = senderGuard;
        props.focus = focus;
        props.isPopupMemberView = [tree] {
            const MemberPanelFlag *flag = tree ? tree->holderSlots().memberPanel.data() : nullptr;
            return flag != nullptr && flag->shown();
        };
        props.route = [navGuard] { return navGuard ? navGuard->state().route : QString(); };
        return new SendEmojiButton(std::move(props));
    };
    context.closeMentionList = [] { ShowMentionOverlay::closeMentionList(); };
    context.widthAnchor = m_sendBar;
    QPointer<AreaBloc> area(&bloc);
    context.attachField = [self, senderGuard, focus = QPointer<AppFocusCubit>(focus), area](RichTextFieldBasic *field) {
        MentionBloc *mention = self ? mentionOf(self->m_tree) : nullptr;
        if (!mention || !senderGuard) {
            return;
        }
        QPointer<RichEditorBloc> editor(self->m_editor);
        new MentionListener({.field = field,
                             .mention = mention,
                             .sender = senderGuard,
                             .isRich = true,
                             .focus = focus,
                             .isOpenRichEditor = [editor] { return editor && editor->state().isOpenRichEditor; },
                             .canMentionAll = [area] { return area && area->state().canMentionAll(); }});
    };
    m_pane = new RichEditorWrapper(std::move(context), &nav, this);
    m_pane->setGeometry(rect());
    // The mention list belongs to the field it was opened from: it goes when the pane closes.
    bloc::observeSelect(*m_editor, this, [](const RichEditorState &state) { return state.isOpenRichEditor; },
                        [](bool open) {
                            if (!open) {
                                ShowMentionOverlay::closeMentionList();
                            }
                        });
}

void AreaChattingPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_pane) {
        m_pane->setGeometry(rect());
    }
}

void AreaChattingPage::updateChannel(const QString &areaId, const Channel &channel)
{
    m_channelId = channel.id;
    m_gap = channel.textGapSecond;
    m_driver.createTimeline(channel.id, areaId);
    m_driver.senderSessionChanged(channel.id, channel.textGapSecond.value_or(0), m_text.text(), areaId);
    m_driver.mentionAreaInfo(areaId, channel.id);
    m_driver.pinnedSessionChanged(channel.id, areaId);
}

} // namespace zeph
