#include "ui/pages/area/page/area_page.h"

#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "logic/provider/main_holder.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/cubit/join_channel/voice_join_services.h"
#include "logic/mixin/page_focus_wrapper.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/bloc/top_message/top_message_holder.h"
#include "ui/loading/loading_block.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/channel_row.h"
#include "ui/pages/area/join_channel/channel_row_clicks.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "data/data/user_data_provider.h"
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/area/page/area_setting_pages.h"
#include "ui/boxed_rows/boxed_text_with_icon_back.h"
#include "ui/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"
#include <QKeyEvent>
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/channel_invitation/channel_invitation_views.h"
#include "ui/pages/chat/messages/message_decoration/message_action_wiring.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/chat/pages/area_messages_page.h"
#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_tooltip_switcher.h"
#include "ui/pages/chat/top_messages/top_message_bar_wrapper.h"
#include "ui/pages/chat/top_messages/top_message_jumps.h"
#include "bloc/observe.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/mention/mention_listener.h"
#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"
#include "ui/pages/chat/top_messages/top_message_list_button.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/small_views/copy_icon.h"
#include "ui/small_views/shake_widget.h"
#include "ui/text_and_icons/styled_label.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zeph {

namespace {

QLabel *label(const QString &text, int px, QRgb color, int weight = 400)
{
    return ui::styledLabel(text, px, color, weight);
}

class Divider final : public QWidget {
public:
    explicit Divider(QRgb color, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(m_color)); }

private:
    QRgb m_color;
};

/// The window's holders the row clicks use; without the main window (previews) only the text
/// rows select.
ChannelRowClickServices channelRowClickServices(MainBlocsProvider *provider)
{
    static GrantedMicrophonePermission granted;
    ChannelRowClickServices services;
    services.microphone = &granted;
    if (provider == nullptr) {
        return services;
    }
    if (auto *join = provider->holderAs<AreaJoinChannelHolder>(MainHolderRow::areaJoinChannel)) {
        services.joinChannel = &join->cubit();
    }
    services.onBoard = &provider->onBoardCubit();
    services.nav = &provider->navBloc();
    return services;
}

std::optional<Channel> channelOf(const AreaState &state)
{
    return state.selectedTextChannel();
}

} // namespace

// ---- header ----

AreaHeader::AreaHeader(QString code, QString name, QWidget *more, QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(230);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 0, 10);
    column->setSpacing(8);
    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    if (name.isEmpty()) {
        row1->addWidget(new ui::LoadingBlock(180, 24));
    } else {
        auto *n = label(name, 22, app_theme::AppColors::textStandard, 700);
        n->setObjectName(QStringLiteral("AreaBarAreaName"));
        n->setFixedWidth(178);
        n->setToolTip(name);
        n->setText(n->fontMetrics().elidedText(name, Qt::ElideRight, 178));
        n->setProperty("fullText", name);
        row1->addWidget(n);
    }
    row1->addStretch(1);
    if (more) {
        row1->addWidget(more);
    }
    auto *top = new QWidget;
    top->setFixedHeight(30);
    top->setLayout(row1);
    column->addWidget(top);
    auto *row2 = new QWidget;
    row2->setFixedSize(216, 22);
    auto *codeRow = new QHBoxLayout(row2);
    codeRow->setContentsMargins(0, 0, 0, 0);
    if (code.isEmpty()) {
        codeRow->addWidget(new ui::LoadingBlock(90, 22));
        codeRow->addStretch(1);
    } else {
        auto *c = label(QStringLiteral("ID: ") + code, 14, app_theme::AppColors::textSecondary);
        c->setObjectName(QStringLiteral("AreaCodeSpan"));
        codeRow->addWidget(c);
        codeRow->addWidget(new ui::CopyIcon(code, [](const QString &text) { copyCode(text); }));
        codeRow->addStretch(1);
    }
    column->addWidget(row2);
}

QString AreaHeader::nameText() const
{
    auto *n = findChild<QLabel *>(QStringLiteral("AreaBarAreaName"));
    return n ? n->property("fullText").toString() : QString();
}

QString AreaHeader::codeText() const
{
    auto *c = findChild<QLabel *>(QStringLiteral("AreaCodeSpan"));
    return c ? c->text() : QString();
}

void AreaHeader::copyCode(const QString &code)
{
    if (!code.isEmpty()) {
        ClipboardService::copy(code, true, ui::CopyIcon::notice);
    }
}

LoadingChannelList::LoadingChannelList(QWidget *parent)
    : QWidget(parent)
{
    // The fixed pattern of long (true) and short blocks under the first long one.
    static const bool kLong[] = {false, true, true, true, true, true, true, false, true, true, true, false, true};
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 10, 0, 0);
    column->setSpacing(0);
    auto addBlock = [column](bool isLong) {
        auto *holder = new QWidget;
        auto *l = new QHBoxLayout(holder);
        l->setContentsMargins(0, 7, 0, 7);
        l->addWidget(new ui::LoadingBlock(isLong ? 180 : 75, 22));
        l->addStretch(1);
        column->addWidget(holder);
    };
    addBlock(true);
    for (bool isLong : kLong) {
        addBlock(isLong);
    }
    column->addStretch(1);
}

AreaBar::AreaBar(AreaBloc &bloc, MainBlocsProvider *tree, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_tree(tree)
    , m_switcher(new QStackedWidget)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QWidget); // the header's place, filled by rebuild
    column->addWidget(m_switcher, 1);
    m_switcher->addWidget(new LoadingChannelList);
    auto *list = new ChannelListWrapper(&bloc);
    m_switcher->addWidget(list);
    connectChannelRowClicks(list, &bloc, channelRowClickServices(tree));
    // Right clicks on rows and headers open the area's menus.
    connect(list, &ChannelListWrapper::channelMenuRequested, this, [this](const Channel &channel, QPoint at) {
        AreaMenus::of(this, m_bloc, m_tree)->showChannelMenu(channel, at);
    });
    connect(list, &ChannelListWrapper::groupMenuRequested, this, [this](const ChannelGroup &group, QPoint at) {
        AreaMenus::of(this, m_bloc, m_tree)->showGroupMenu(group, at);
    });
    connect(list, &ChannelListWrapper::memberMenuRequested, this,
            [this](QPoint at, const UserPtr &user, int level, const QString &) {
                if (user) {
                    AreaMenus::of(this, m_bloc, m_tree)
                        ->showAvatarMenu(at, *user, level > 0 ? std::optional(level) : std::nullopt, true);
                }
            });
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    rebuild();
}

ChannelListWrapper *AreaBar::channelList() const
{
    return qobject_cast<ChannelListWrapper *>(m_switcher->widget(1));
}

bool AreaBar::showsPlaceholder() const
{
    return m_switcher->currentIndex() == 0;
}

void AreaBar::rebuild()
{
    if (!m_bloc) {
        return;
    }
    const AreaState &state = m_bloc->state();
    const AreaDetail detail = state.areaDetail();
    if (!m_built || detail.code != m_code || detail.name != m_name) {
        m_built = true;
        m_code = detail.code;
        m_name = detail.name;
        auto *old = layout()->itemAt(0)->widget();
        auto *more = new AreaMoreIcon([this](QPoint at) { AreaMenus::of(this, m_bloc, m_tree)->showMoreMenu(at); });
        auto *header = new AreaHeader(m_code, m_name, more);
        delete layout()->replaceWidget(old, header); // the old widget's layout item is ours to free
        old->deleteLater();
        m_header = header;
    }
    // Switched only when the list's emptiness changes.
    const int page = state.channelList.isEmpty() ? 0 : 1;
    if (m_switcher->currentIndex() != page) {
        m_switcher->setCurrentIndex(page);
    }
    addInvitationControls();
}

void AreaBar::addInvitationControls()
{
    ChannelListWrapper *list = channelList();
    if (!m_bloc || list == nullptr) {
        return;
    }
    // Every channel row offers "邀请其他人" while hovered; the list keeps a control across rebuilds.
    for (const Channel &channel : m_bloc->state().channelList) {
        if (m_invitationControls.value(channel.id)) {
            continue; // a removed row took its control along; a returning channel gets a new one
        }
        QPointer<AreaBloc> bloc(m_bloc);
        const QString id = channel.id;
        auto *badge = new ChannelInvitationBadge([this, bloc, id] {
            if (!bloc) {
                return;
            }
            const std::optional<Channel> now = bloc->state().getChannelById(id);
            inviteOthersToChannel(this, bloc->state(), id, now ? now->name : QString());
        });
        badge->setObjectName(QStringLiteral("channelInvitationBadge-") + id);
        m_invitationControls.insert(id, badge);
        list->setInvitationControl(id, badge);
    }
}

// ---- chat header ----

AreaChattingListHeader::AreaChattingListHeader(std::optional<Channel> channel, AreaBloc *bloc, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 29, 0, 16);
    auto *rowWidget = new QWidget;
    rowWidget->setFixedHeight(32);
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(14, 0, 8, 0);
    row->setSpacing(0);
    ChannelIcon::Props props;
    props.kind = channel ? channel->channelType : ChannelTypeDetail::unknownChannel;
    props.selected = true;
    props.large = true;
    props.home = !channel || channel->tag == ChannelTag::homePage;
    row->addWidget(new ChannelIcon(props));
    row->addSpacing(10);
    m_title = label(channel ? channel->name : QStringLiteral("主页"), 24, app_theme::AppColors::textStandard);
    m_title->setObjectName(QStringLiteral("channelTitle"));
    row->addWidget(m_title, 1);
    if (channel) {
        auto *invite = new ChatHeaderChannelInvitation(bloc, *channel);
        m_invite = invite;
        row->addWidget(invite);
    }
    row->addSpacing(10);
    auto *divider = new Divider(app_theme::AppColors::textSecondary);
    divider->setFixedSize(1, 16);
    row->addWidget(divider);
    row->addSpacing(6);
    auto *pinnedSlot = new QWidget;
    pinnedSlot->setObjectName(QStringLiteral("pinnedListButtonSlot"));
    pinnedSlot->setFixedSize(24, 24);
    if (TopMessageBloc *pins = channel ? TopMessageHolder::of(MainBlocsProvider::maybeOf(this)) : nullptr) {
        auto *pinnedLayout = new QHBoxLayout(pinnedSlot);
        pinnedLayout->setContentsMargins(0, 0, 0, 0);
        pinnedLayout->addWidget(new TopMessageListButton(*pins));
    }
    row->addWidget(pinnedSlot);
    row->addSpacing(6);
    auto *memberSlot = new QWidget;
    memberSlot->setObjectName(QStringLiteral("memberListButtonSlot"));
    memberSlot->setFixedSize(24, 24);
    row->addWidget(memberSlot);
    column->addWidget(rowWidget);
    setFixedHeight(77);
}

QString AreaChattingListHeader::title() const
{
    return m_title->text();
}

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
                                   MainBlocsProvider *tree, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_tree(tree)
    , m_driver(driver)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (timeline) {
        auto *messages =
            new AreaMessagesPage(*timeline, nullptr, areaMessageActionHooks(bloc, this, timeline->repository()));
        if (TopMessageBloc *pins = TopMessageHolder::of(MainBlocsProvider::maybeOf(this))) {
            messages->pinnedBarSlot()->layout()->addWidget(new TopMessageBarWrapper(*pins));
            followTopMessageJumps(*pins, *messages->list(), *timeline);
        }
        layout->addWidget(messages);
        if (SenderBloc *sender = driver.sender()) {
            m_editor = new RichEditorBloc(RichEditorBloc::areaEditorName(bloc.areaId()), sender->session().richEditor(), this);
            m_editor->add(RichEditorInit{});
            m_sendBar = buildSendBar(bloc, driver, nav, *sender);
            messages->setSendBar(m_sendBar);
            messages->setSendBarTooltip(new SendBarTooltipSwitcher(*sender, m_tree ? &m_tree->onBoardCubit() : nullptr));
            buildRichEditorPane(bloc, nav, *sender);
        }
    }
    // A secondary click on a sender's avatar in an area channel opens the member menu, without
    // "调度到"; the level is looked up.
    if (!MessageRowActions::avatarMenuHook) {
        MessageRowActions::avatarMenuHook = [](QWidget *row, const QString &uid, QPoint global) {
            for (QWidget *up = row; up; up = up->parentWidget()) {
                if (auto *page = qobject_cast<AreaChattingPage *>(up); page && page->bloc()) {
                    const UserPtr known = page->bloc()->session().users().getUserSync(UserId::fromUid(uid));
                    User member = known ? User(*known) : User();
                    member.uid = uid;
                    AreaMenus::of(page, page->bloc(), page->tree())->showAvatarMenu(global, member, std::nullopt, false);
                    return;
                }
            }
        };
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

QWidget *AreaChattingPage::buildSendBar(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, SenderBloc &sender)
{
    MainBlocsProvider *provider = m_tree;
    AreaSendBarWrapper::Props props;
    props.area = &bloc;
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

namespace {

MentionBloc *mentionOf(MainBlocsProvider *tree)
{
    auto *holder = tree ? tree->holderAs<MentionHolder>(MainHolderRow::mention) : nullptr;
    return holder ? &holder->bloc() : nullptr;
}

} // namespace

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
    context.emojiButton = [self, focus = QPointer<AppFocusCubit>(focus), navGuard, senderGuard]() -> QWidget * {
        if (!self || !senderGuard) {
            return nullptr;
        }
        SendEmojiButton::Props props;
        props.controller = &self->m_text;
        props.sender = senderGuard;
        props.focus = focus;
        props.isPopupMemberView = [] { return false; };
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

ShakeSendBar::ShakeSendBar(QWidget *sendBar, AreaChatDriver &driver, QWidget *parent)
    : QWidget(parent)
{
    m_animation.setDuration(200);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::ShakeWidget(sendBar, &m_animation, 0.2, 1));
    connect(&driver, &AreaChatDriver::shakeStampChanged, this, [this](qint64 stamp) {
        if (stamp != 0) {
            ++m_shakes;
            ui::ShakeWidget::shake(&m_animation);
        }
    });
}

// ---- chat area frame ----

AreaChattingPageWrapper::AreaChattingPageWrapper(AreaBloc &bloc, QWidget *chatPage, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_column(new QWidget(this))
    , m_headerSlot(new QWidget)
    , m_page(chatPage)
{
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_headerSlot);
    column->addWidget(chatPage, 1);
    auto *headerLayout = new QVBoxLayout(m_headerSlot);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto rebuildHeader = [this, headerLayout] {
        std::optional<Channel> channel = m_bloc ? channelOf(m_bloc->state()) : std::nullopt;
        delete m_header;
        m_header = new AreaChattingListHeader(channel, m_bloc);
        headerLayout->addWidget(m_header);
    };
    rebuildHeader();
    // Rebuilt only when the selected channel's name changes (no channel is a value of its own).
    auto lastName = std::make_shared<std::optional<QString>>();
    if (auto c = channelOf(bloc.state())) {
        *lastName = c->name;
    }
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this, lastName, rebuildHeader] {
        if (!m_bloc) {
            return;
        }
        auto c = channelOf(m_bloc->state());
        std::optional<QString> name = c ? std::optional(c->name) : std::nullopt;
        if (name != *lastName) {
            *lastName = name;
            rebuildHeader();
        }
    });
    for (QVariantAnimation *a : {&m_topAnimation, &m_rightAnimation}) {
        a->setDuration(300);
        a->setEasingCurve(QEasingCurve::OutCubic);
    }
    connect(&m_topAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_top = v.toInt();
        place();
    });
    connect(&m_rightAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_right = v.toInt();
        place();
    });
}

void AreaChattingPageWrapper::animate(int &value, int target, QVariantAnimation &animation)
{
    animation.stop();
    if (!isVisible()) {
        value = target;
        place();
        return;
    }
    animation.setStartValue(value);
    animation.setEndValue(target);
    animation.start();
}

void AreaChattingPageWrapper::setVoiceDetailShown(bool shown)
{
    animate(m_top, shown ? 309 : 0, m_topAnimation);
}

void AreaChattingPageWrapper::setMemberPanelShown(bool shown)
{
    animate(m_right, shown ? 240 : 0, m_rightAnimation);
}

void AreaChattingPageWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void AreaChattingPageWrapper::place()
{
    m_column->setGeometry(0, m_top, std::max(0, width() - m_right), std::max(0, height() - m_top));
}

// ---- pages ----

AreaDetailPage::AreaDetailPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline,
                               MainBlocsProvider *tree, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *left = new QWidget;
    left->setFixedWidth(230);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 72, 0, 0);
    m_bar = new AreaBar(bloc, tree);
    leftColumn->addWidget(m_bar);
    row->addWidget(left);
    row->addSpacing(10);
    auto *divider = new Divider(app_theme::AppColors::panel);
    divider->setFixedWidth(1);
    row->addWidget(divider);
    m_page = new AreaChattingPage(bloc, driver, nav, timeline, tree);
    m_chat = new AreaChattingPageWrapper(bloc, m_page);
    row->addWidget(m_chat, 1);
}

int AreaDetailPages::initialPage(const QString &route)
{
    if (route.startsWith(QLatin1String("/area/detail"))) {
        return 0;
    }
    if (route.startsWith(QLatin1String("/area/setting"))) {
        return 1;
    }
    if (route.startsWith(QLatin1String("/area/channel/setting"))) {
        return 2;
    }
    return 0;
}

AreaDetailPages::AreaDetailPages(NavBloc &nav, Build detail, Build setting, Build channelSetting, QWidget *parent)
    : QStackedWidget(parent)
    , m_nav(&nav)
    , m_builds{std::move(detail), std::move(setting), std::move(channelSetting)}
{
    for (int i = 0; i < 3; ++i) {
        auto *holder = new QWidget;
        auto *l = new QVBoxLayout(holder);
        l->setContentsMargins(0, 0, 0, 0);
        addWidget(holder);
    }
    show(initialPage(nav.state().route));
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] {
        if (!m_nav) {
            return;
        }
        const QString route = m_nav->state().route;
        const bool flags[] = {route.startsWith(QLatin1String("/area/detail")), route.startsWith(QLatin1String("/area/setting")),
                              route.startsWith(QLatin1String("/area/channel/setting"))};
        for (int i = 0; i < 3; ++i) {
            if (flags[i]) {
                if (currentIndex() != i) {
                    show(i);
                }
                return;
            }
        }
    });
}

void AreaDetailPages::show(int page)
{
    // Only the shown sub-page's content exists.
    for (int i = 0; i < 3; ++i) {
        QLayout *l = widget(i)->layout();
        if (i != page) {
            while (QLayoutItem *item = l->takeAt(0)) {
                delete item->widget();
                delete item;
            }
        } else if (l->count() == 0) {
            QWidget *content = m_builds[i] ? m_builds[i]() : nullptr;
            l->addWidget(content ? content : notYetPage(i));
        }
    }
    setCurrentIndex(page);
}

QWidget *AreaDetailPages::notYetPage(int page)
{
    static const QString titles[] = {QStringLiteral("频道"), QStringLiteral("域设置"), QStringLiteral("编辑频道")};
    QPointer<NavBloc> nav = m_nav;
    return new AreaPageNotYet(titles[page], [nav] {
        if (nav && !nav->isClosed()) {
            nav->add(NavChanged{NavRoutes::areaDetailOf(nav->state().nowAreaId())});
        }
    });
}

AreaPageNotYet::AreaPageNotYet(const QString &title, std::function<void()> back, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_back(std::move(back))
{
    setObjectName(QStringLiteral("areaPageNotYet"));
    setFocusPolicy(Qt::StrongFocus);
    auto *backButton = new ui::BoxedTextWithIconBack([this] {
        if (auto back = m_back) {
            back();
        }
    }, this);
    backButton->move(24, 24);
}

void AreaPageNotYet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::window));
    const QRectF middle(0, height() / 2.0 - 40, width(), 80);
    ui::FixedText::paint(painter, QRectF(middle.left(), middle.top(), middle.width(), 40),
                         ui::FixedTextProps{.text = m_title,
                                            .style = app_theme::AppTextStyle::of(20, 500, app_theme::AppColors::textStandard),
                                            .width = middle.width(),
                                            .height = 40,
                                            .centred = true});
    ui::FixedText::paint(painter, QRectF(middle.left(), middle.top() + 40, middle.width(), 30),
                         ui::FixedTextProps{.text = m_title + QStringLiteral("暂未开放"),
                                            .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary),
                                            .width = middle.width(),
                                            .height = 30,
                                            .centred = true});
}

void AreaPageNotYet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_back) {
        auto back = m_back; // going back deletes this page
        back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AreaPageNotYet::showEvent(QShowEvent *)
{
    // Escape reaches the page without a click first.
    setFocus(Qt::OtherFocusReason);
}

QWidget *AreaDetailPages::shownContent() const
{
    QLayout *l = currentWidget()->layout();
    return l->count() > 0 ? l->itemAt(0)->widget() : nullptr;
}

MainAreaBlocProvider::MainAreaBlocProvider(SessionContext session, NavBloc &nav, QWidget *parent)
    : MainAreaBlocProvider(std::move(session), nav, Invitations{}, nullptr, parent)
{
}

MainAreaBlocProvider::MainAreaBlocProvider(SessionContext session, NavBloc &nav, Invitations invitations, MainBlocsProvider *tree,
                                           QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
    , m_nav(&nav)
    , m_tree(tree)
    , m_invitations(std::move(invitations))
{
    followInvitations();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto follow = [this] {
        if (!m_nav) {
            return;
        }
        const QString route = m_nav->state().route;
        const QString areaId = NavRoutes::areaIdOf(route);
        if (route.startsWith(QLatin1String("/area/detail")) && !areaId.isEmpty() && areaId != m_areaId) {
            enter(areaId);
        }
    };
    connect(&nav, &bloc::BlocBase::stateChanged, this, follow);
    follow();
}

void MainAreaBlocProvider::followInvitations()
{
    if (m_invitations.holder == nullptr) {
        return;
    }
    // Queued: the holder records the invited channel as the area's last one right after it
    // announces the press.
    connect(
        m_invitations.holder, &ChannelInvitationHolder::enterChannelPressed, this,
        [this](const QString &areaId) {
            if (!m_nav) {
                return;
            }
            const QString route = m_nav->state().route;
            if (route.startsWith(QLatin1String("/area/detail")) && NavRoutes::areaIdOf(route) == areaId && m_bloc
                && m_bloc->areaId() == areaId) {
                auto entering = enterChannel(m_bloc, m_invitations.join); // started, not awaited
                return;
            }
            if (m_invitations.enterArea) {
                m_invitations.enterArea(areaId);
            }
        },
        Qt::QueuedConnection);
}

QCoro::Task<> MainAreaBlocProvider::enterChannel(std::shared_ptr<AreaBloc> bloc, QPointer<AreaJoinChannelCubit> join)
{
    const QString areaId = bloc->areaId();
    const QString textId = LastTextChannelProvider::lastTextChannelId(areaId);
    const QString voiceId = LastVoiceChannelProvider::lastVoiceChannelId(areaId);
    if (!textId.isEmpty()) {
        bloc->add(AreaJoinChannel{textId, false, true, false});
    }
    if (!voiceId.isEmpty() && join) {
        join->updateAreaConfig(areaId, voiceId);
        auto joining = join->tryJoinChannel(QString());
        co_await std::move(joining);
        LastVoiceChannelProvider::removeVoiceChannelCache(areaId);
    }
}

void MainAreaBlocProvider::enter(const QString &areaId)
{
    auto [cached, members] = AreaBlocCache::instance().activateMainAreaBloc(areaId);
    Q_UNUSED(members);
    auto bloc = std::dynamic_pointer_cast<AreaBloc>(cached);
    if (!bloc) {
        return;
    }
    m_areaId = areaId;
    m_bloc = bloc;
    delete m_content;
    auto *content = new QWidget;
    auto *timeline = new ChattingBloc(ChatBlocProvider::areaTag(areaId), m_session.repository(), content);
    // Started before any channel is bound: without its stream subscriptions the engine's
    // session-ready answer is missed and the timeline stays pending.
    timeline->add(ChattingInitial{});
    auto *sender = new SenderBloc(m_session, content);
    sender->add(SenderInitial{});
    auto *driver = new HolderAreaChatDriver(timeline, content);
    driver->setTopMessages(TopMessageHolder::of(MainBlocsProvider::maybeOf(this)));
    driver->setSender(sender);
    m_driver = driver;
    if (m_tree) {
        if (auto *mention = m_tree->holderAs<MentionHolder>(MainHolderRow::mention)) {
            driver->mentionSink = [bloc = QPointer<MentionBloc>(&mention->bloc())](const QString &area, const QString &channel) {
                if (bloc && !bloc->isClosed()) {
                    bloc->add(MentionUpdatedAreaInfo{area, channel});
                }
            };
        }
    }
    NavBloc &nav = *m_nav;
    AreaBloc *raw = bloc.get();
    // The settings slots are read when their page is shown, so pages installed later count.
    auto settingPage = [raw, navGuard = QPointer<NavBloc>(&nav)](AreaSettingPages::Build AreaSettingPages::*slot) {
        return [raw, navGuard, slot]() -> QWidget * {
            const AreaSettingPages::Build &build = AreaSettingPages::installed().*slot;
            return build && navGuard ? build(*raw, *navGuard, navGuard->state().route) : nullptr;
        };
    };
    auto *pages = new AreaDetailPages(
        nav,
        [raw, driver, &nav, timeline, tree = m_tree] { return new AreaDetailPage(*raw, *driver, nav, timeline, tree); },
        settingPage(&AreaSettingPages::areaSetting), settingPage(&AreaSettingPages::channelSetting));
    m_pages = pages;
    auto *l = new QVBoxLayout(content);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new ChatBlocProvider(ChatBlocProvider::areaTag(areaId), pages));
    m_content = content;
    layout()->addWidget(content);
    Q_EMIT areaEntered(areaId);
}

AreaDetailPage *MainAreaBlocProvider::detailPage() const
{
    return m_pages ? qobject_cast<AreaDetailPage *>(m_pages->shownContent()) : nullptr;
}

HolderAreaChatDriver *MainAreaBlocProvider::driver() const
{
    return m_driver;
}

AreaDetailWrapper::AreaDetailWrapper(SessionContext session, NavBloc &nav, QWidget *parent)
    : AreaDetailWrapper(std::move(session), nav, MainAreaBlocProvider::Invitations{}, nullptr, parent)
{
}

AreaDetailWrapper::AreaDetailWrapper(SessionContext session, NavBloc &nav,
                                     MainAreaBlocProvider::Invitations invitations, MainBlocsProvider *tree,
                                     QWidget *parent)
    : QWidget(parent)
    , m_provider(new MainAreaBlocProvider(std::move(session), nav, std::move(invitations), tree))
{
    setObjectName(QStringLiteral("/area"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_provider);
}

void installAreaPage()
{
    MainWindowPages::installed().area = [](MainBlocsProvider &provider) -> QWidget * {
        MainAreaBlocProvider::Invitations invitations;
        invitations.holder = provider.holderAs<ChannelInvitationHolder>(MainHolderRow::channelInvitation);
        if (auto *join = provider.holderAs<AreaJoinChannelHolder>(MainHolderRow::areaJoinChannel)) {
            invitations.join = &join->cubit();
        }
        QPointer<MainBlocsProvider> scope(&provider);
        invitations.enterArea = [scope](const QString &areaId) {
            // A user without any area is taken there by the main page view.
            if (scope && !scope->myAreasBloc().state().subscribedAreaList.isEmpty()) {
                scope->myAreasBloc().add(MyAreasEnterAndJoinArea{areaId});
            }
        };
        return new AreaDetailWrapper(provider.session(), provider.navBloc(), std::move(invitations), &provider);
    };
}

} // namespace zeph
