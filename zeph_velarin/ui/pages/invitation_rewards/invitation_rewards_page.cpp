#include "ui/pages/invitation_rewards/invitation_rewards_page.h"
#include "ui/widgets/user/view_sources.h"

#include "app_theme/app_colors.h"
#include "etc/error/error_service.h"
#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "uikit/badges/dots_end.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/invitation_rewards/update_inviter_dialog.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/avatar_row.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_binder_view.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "uikit/text_and_icons/styled_label.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace zeph {

namespace {

using app_theme::AppColors;

constexpr int kListWidth = 566;
constexpr qreal kRewardCardWidth = 129;
constexpr qreal kRewardCardGap = 16.67;
constexpr int kTiersShown = 4;

QLabel *text(const QString &value, int px, QRgb color, int weight = 400)
{
    return ui::styledLabel(value, px, color, weight);
}

ui::BoxedText *rewardTextButton(const QString &label, int px, QRgb color, std::function<void()> action,
                          std::optional<QSize> size = std::nullopt)
{
    ui::BoxedTextProps props;
    if (size) {
        props.width = size->width();
        props.height = size->height();
    }
    props.text = label;
    props.style = app_theme::AppTextStyle::of(px, 400, color);
    props.action = std::move(action);
    props.centred = true;
    return new ui::BoxedText(props);
}

QWidget *icon(const QString &source, qreal size, QRgb tint = AppColors::textSecondary)
{
    ui::FixedIconProps props;
    props.source = source;
    props.size = size;
    props.baseColor = QColor::fromRgba(tint);
    return new ui::FixedIcon(props);
}

QHBoxLayout *row(QWidget *owner = nullptr)
{
    auto *l = new QHBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

QVBoxLayout *column(QWidget *owner = nullptr)
{
    auto *l = new QVBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

QList<ReceiveRecords> tiersOf(const InvitationRewardsDetail &details)
{
    QList<ReceiveRecords> tiers = details.receiveRecords.value_or(QList<ReceiveRecords>{});
    // The page is laid out for four tiers; more are not shown.
    return tiers.mid(0, kTiersShown);
}

void showCardAt(QWidget *opener, QPointF windowPos, const QString &uid, const AuthDataProvider &identity,
                const ViewSources &views)
{
    auto *cards = opener->findChild<UserCardPresenter *>(QString(), Qt::FindDirectChildrenOnly);
    if (cards == nullptr) {
        cards = new UserCardPresenter(opener, views);
        cards->setParent(opener);
    }
    if (identity.isCurrentUid(uid)) {
        cards->showSelfUserCard(windowPos);
    } else {
        cards->showCard(windowPos, uid);
    }
}

/// A line 566 x 1 between the sections.
class Sep final : public QWidget {
public:
    Sep() { setFixedSize(kListWidth, 1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(AppColors::panel)); }
};

QWidget *rewardsHeading(const QString &title)
{
    auto *l = text(title, 18, AppColors::textStandard, 500);
    l->setFixedHeight(26);
    return l;
}

QWidget *mineCode(InvitationRewardsBloc &bloc)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("MineCode"));
    auto *col = column(box);
    col->addWidget(rewardsHeading(QStringLiteral("我的邀请码")));
    col->addSpacing(12);
    auto *line = row();
    const auto &details = bloc.state().details;
    auto *code = text(details ? details->inviteCode.value_or(QString()) : QString(), 14, AppColors::textSecondary);
    code->setObjectName(QStringLiteral("mineCodeText"));
    line->addWidget(code);
    line->addStretch(1);
    QPointer<InvitationRewardsBloc> holder(&bloc);
    auto *copy = rewardTextButton(QStringLiteral("复制"), 14, AppColors::textStandard, [holder] {
        if (holder) {
            InvitationRewardsPage::copyMineCode(*holder);
        }
    });
    copy->setObjectName(QStringLiteral("mineCodeCopy"));
    line->addWidget(copy);
    col->addLayout(line);
    col->addStretch(1);
    return box;
}

enum class InviterStateType { none, unavailable, alreadyHave };

InviterStateType inviterKind(const InvitationRewardsDetail &details)
{
    if (details.inviterUid && !details.inviterUid->isEmpty()) {
        return InviterStateType::alreadyHave;
    }
    return details.canSubmitInviter == false ? InviterStateType::unavailable : InviterStateType::none;
}

QWidget *inviter(InvitationRewardsBloc &bloc, const ViewSources &views)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("Inviter"));
    auto *col = column(box);
    col->addWidget(rewardsHeading(QStringLiteral("邀请我的人")));
    col->addSpacing(8);
    auto *line = new QWidget;
    line->setFixedHeight(30);
    auto *lineLayout = row(line);
    const InvitationRewardsDetail details = bloc.state().details.value_or(InvitationRewardsDetail{});
    const InviterStateType kind = inviterKind(details);
    box->setProperty("kind", int(kind));
    if (kind == InviterStateType::alreadyHave) {
        const QString uid = *details.inviterUid;
        const AuthDataProvider *identity = &bloc.identity();
        auto *who = new UserBinderView(UserId::fromUid(uid), [box, uid, identity, views](QWidget *, const UserPtr &user) -> QWidget * {
            auto *content = new QWidget;
            if (!user) {
                return content; // nothing until the user is known
            }
            auto *l = row(content);
            QPointer<QWidget> opener(box);
            l->addWidget(new UserAvatar(UserAvatarProps{.source = user->avatar, .size = 30,
                                                        .onTapUp = [opener, uid, identity, views](QPointF at) {
                                                            if (opener) {
                                                                showCardAt(opener, at, uid, *identity, views);
                                                            }
                                                        }},
                                        nullptr, views.images, views.users));
            l->addSpacing(8);
            auto *name = text(user->name, 14, AppColors::textSecondary);
            name->setObjectName(QStringLiteral("inviterName"));
            l->addWidget(name);
            content->setCursor(Qt::PointingHandCursor);
            return content;
        }, nullptr, views.users);
        lineLayout->addWidget(who);
        lineLayout->addStretch(1);
    } else {
        lineLayout->addWidget(text(QStringLiteral("无邀请人"), 14, AppColors::textSecondary));
        if (kind == InviterStateType::none) {
            lineLayout->addStretch(1);
            QPointer<InvitationRewardsBloc> holder(&bloc);
            auto *fill = rewardTextButton(UpdateInviterDialog::kTitle, 14, AppColors::textStandard, [holder, box] {
                if (holder) {
                    (void)openUpdateInviterDialog(box, *holder);
                }
            });
            fill->setObjectName(QStringLiteral("fillInviterCode"));
            lineLayout->addWidget(fill);
        } else {
            lineLayout->addSpacing(4);
            auto *help = icon(QStringLiteral("assets/vectors/hint.svg"), 16);
            help->setObjectName(QStringLiteral("inviterHelp"));
            new ui::TooltipWrapper(help, ui::TooltipWrapperProps{.text = QStringLiteral("首次登录7天后无法补填邀请码"),
                                                                .maxSize = QSizeF(200, 1e6),
                                                                .offset = QPointF(0, 10),
                                                                .maxLines = 3});
            help->setToolTip(QStringLiteral("首次登录7天后无法补填邀请码"));
            lineLayout->addWidget(help);
            lineLayout->addStretch(1);
        }
    }
    col->addWidget(line);
    col->addStretch(1);
    return box;
}

/// One label per tier, centred over its dot.
class TierLabels final : public QWidget {
public:
    explicit TierLabels(QList<ReceiveRecords> tiers)
        : m_tiers(std::move(tiers))
    {
        setObjectName(QStringLiteral("TierLabels"));
        setFixedSize(kListWidth, 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(AppColors::textSecondary));
        for (int i = 0; i < m_tiers.size(); ++i) {
            const QString label = QStringLiteral("邀请 ") + QString::number(m_tiers[i].countLimit.value_or(0)) + QStringLiteral(" 名好友");
            const QRectF box(i * (kRewardCardWidth + kRewardCardGap), 0, kRewardCardWidth, 20);
            painter.drawText(box, Qt::AlignCenter, label);
        }
    }

private:
    QList<ReceiveRecords> m_tiers;
};

/// The progress track: five segments and four milestone dots, lit for reached tiers.
class ProgressTrack final : public QWidget {
public:
    explicit ProgressTrack(QList<ReceiveRecords> tiers)
        : m_tiers(std::move(tiers))
    {
        setObjectName(QStringLiteral("ProgressTrack"));
        setFixedSize(kListWidth, 16);
    }
    [[nodiscard]] bool reached(int tier) const { return tier < m_tiers.size() && m_tiers[tier].canReceive.value_or(false); }
    /// Segments drawn: one per tier, and the closing one after the fourth.
    [[nodiscard]] int segments() const { return m_tiers.size() == kTiersShown ? 5 : int(m_tiers.size()); }
    [[nodiscard]] bool segmentLit(int i) const { return reached(i == 4 ? 3 : i); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const auto colour = [](bool lit) { return QColor::fromRgba(lit ? AppColors::textStandard : AppColors::panel); };
        for (int i = 0; i < segments(); ++i) {
            const qreal width = (i == 0 || i == 4) ? 64.5 : 145.67;
            painter.setBrush(colour(segmentLit(i)));
            painter.drawRoundedRect(QRectF(InvitationRewardsPage::progressBarLeft(i), 6, width, 4), 2, 2);
        }
        for (int i = 0; i < m_tiers.size(); ++i) {
            painter.setBrush(colour(reached(i)));
            painter.drawEllipse(QRectF(InvitationRewardsPage::milestoneLeft(i), 0, 16, 16));
        }
    }

private:
    QList<ReceiveRecords> m_tiers;
};

struct Item {
    bool pro;
    bool velarin;
};
constexpr Item kItems[kTiersShown] = {{true, false}, {false, true}, {true, false}, {true, true}};

enum class CardItemInteractiveState { normal, hover, pressed };

/// One reward card: prize icons, name and the tier's status or its "领取" button.
class CardItem final : public QWidget {
public:
    CardItem(const QString &name, Item item, bool claimed, bool reached, std::function<void()> claim)
    {
        setObjectName(QStringLiteral("CardItem"));
        setFixedSize(int(kRewardCardWidth), 152);
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
        auto *col = column(this);
        col->setContentsMargins(8, 20, 8, 12);
        auto *icons = row();
        icons->addStretch(1);
        const QRgb tint = app_theme::AppColors::textSecondary; // the prize icons' own veil
        if (item.pro && item.velarin) {
            icons->addWidget(icon(QStringLiteral("assets/vectors/campaign/pro.min.svg"), 27, tint));
            icons->addSpacing(8);
            icons->addWidget(icon(QStringLiteral("assets/vectors/campaign/velarin.min.svg"), 27, tint));
        } else if (item.pro) {
            icons->addWidget(icon(QStringLiteral("assets/vectors/campaign/pro.svg"), 36, tint));
        } else if (item.velarin) {
            icons->addWidget(icon(QStringLiteral("assets/vectors/campaign/velarin.svg"), 36, tint));
        }
        icons->addStretch(1);
        col->addLayout(icons);
        col->addSpacing(16);
        auto *title = text(name, 14, AppColors::textStandard);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        col->addWidget(title);
        col->addStretch(1);
        col->addSpacing(17);
        auto *statusRow = row();
        statusRow->addStretch(1);
        QWidget *status = nullptr;
        if (claimed || !reached) {
            m_status = text(claimed ? QStringLiteral("已领取") : QStringLiteral("未达成"), 12, AppColors::textSecondary);
            m_status->setAlignment(Qt::AlignCenter);
            status = m_status;
        } else {
            auto *button = rewardTextButton(QStringLiteral("领取"), 12, AppColors::textStandard, std::move(claim), QSize(56, 28));
            button->setObjectName(QStringLiteral("claimButton"));
            status = button;
        }
        status->setObjectName(status->objectName().isEmpty() ? QStringLiteral("cardStatus") : status->objectName());
        status->setFixedSize(56, 28);
        statusRow->addWidget(status);
        statusRow->addStretch(1);
        col->addLayout(statusRow);
        setProperty("statusText", claimed ? QStringLiteral("已领取") : (!reached ? QStringLiteral("未达成") : QStringLiteral("领取")));
    }
    [[nodiscard]] CardItemInteractiveState interactiveState() const { return m_state; }

protected:
    void enterEvent(QEnterEvent *) override { setState(CardItemInteractiveState::hover); }
    void mouseMoveEvent(QMouseEvent *) override
    {
        if (m_state != CardItemInteractiveState::pressed) {
            setState(CardItemInteractiveState::hover);
        }
    }
    void leaveEvent(QEvent *) override { setState(CardItemInteractiveState::normal); }
    void mousePressEvent(QMouseEvent *) override { setState(CardItemInteractiveState::pressed); }
    void mouseReleaseEvent(QMouseEvent *) override { setState(CardItemInteractiveState::hover); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(path, QColor::fromRgba(m_state == CardItemInteractiveState::hover ? AppColors::rule : AppColors::panel));
    }

private:
    void setState(CardItemInteractiveState next)
    {
        if (next == m_state) {
            return;
        }
        m_state = next;
        if (m_status) {
            QPalette palette = m_status->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgba(next == CardItemInteractiveState::hover
                                                                         ? AppColors::textHighlight
                                                                         : AppColors::textSecondary));
            m_status->setPalette(palette);
        }
        update();
    }
    CardItemInteractiveState m_state = CardItemInteractiveState::normal;
    QLabel *m_status = nullptr;
};

QWidget *rewardsItems(InvitationRewardsBloc &bloc, const QList<ReceiveRecords> &tiers)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("RewardsItems"));
    box->setFixedSize(kListWidth, 152);
    QPointer<InvitationRewardsBloc> holder(&bloc);
    for (int i = 0; i < tiers.size(); ++i) {
        const ReceiveRecords &tier = tiers[i];
        QString name = tier.name.value_or(QString());
        name.replace(QLatin1String("\\n"), QLatin1String("\n"));
        auto *card = new CardItem(name, kItems[i], tier.hasReceive.value_or(false), tier.canReceive.value_or(false), [holder, i] {
            if (holder) {
                holder->add(InvitationRewardsOnGetRewards{i});
            }
        });
        card->setParent(box);
        card->move(int(std::round(i * (kRewardCardWidth + kRewardCardGap))), 0);
    }
    return box;
}

QWidget *rewards(InvitationRewardsBloc &bloc, const InvitationRewardsDetail &details)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("Rewards"));
    if (!details.receiveRecords) {
        return box;
    }
    const QList<ReceiveRecords> tiers = tiersOf(details);
    auto *col = column(box);
    col->addWidget(rewardsHeading(QStringLiteral("邀请好友注册Wendro，领取奖励")));
    col->addSpacing(6);
    col->addWidget(text(details.prizesStr.value_or(QString()), 12, AppColors::textSecondary));
    col->addSpacing(20);
    col->addWidget(new TierLabels(tiers));
    col->addSpacing(8);
    col->addWidget(new ProgressTrack(tiers));
    col->addSpacing(16);
    col->addWidget(rewardsItems(bloc, tiers));
    return box;
}

QWidget *children(const InvitationRewardsDetail &details, const AuthDataProvider &identity, const ViewSources &views)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("Children"));
    auto *col = column(box);
    col->addWidget(rewardsHeading(QStringLiteral("我邀请的人")));
    col->addSpacing(6);
    col->addWidget(text(details.inviteUserStr.value_or(QString()), 12, AppColors::textSecondary));
    col->addSpacing(16);
    auto *line = row();
    line->addWidget(icon(QStringLiteral("assets/vectors/campaign/person.add.svg"), 16));
    line->addSpacing(6);
    line->addWidget(text(QStringLiteral("已邀请用户数："), 14, AppColors::textSecondary));
    auto *count = text(QString::number(details.inviteUserCount) + QStringLiteral(" 人"), 14, AppColors::textStandard);
    count->setObjectName(QStringLiteral("invitedCount"));
    line->addWidget(count);
    line->addStretch(1);
    QStringList ids = details.inviteUids;
    if (ids.size() > 10) {
        ids = ids.mid(0, 11);
    }
    const int shown = int(ids.size());
    QPointer<QWidget> opener(box);
    auto *avatars = new AvatarRow(AvatarRowProps{
        .userIds = ids,
        .onTapUp = [opener, me = &identity, views](QPointF at, const UserPtr &user) {
            if (opener && user) {
                showCardAt(opener, at, user->uid, *me, views);
            }
        },
        .leftOffset = [shown](int k) { return InvitationRewardsPage::avatarLeft(k, shown); },
        .avatarSize = 30,
        .ringWidth = 2,
        .endView = [] {
            auto *dots = new ui::DotsEnd;
            dots->setFixedSize(30, 30);
            return static_cast<QWidget *>(dots);
        },
        .showEnd = details.inviteUserCount > 10,
        .width = 276,
        .endStep = 22}, nullptr, views.users, views.images);
    avatars->setObjectName(QStringLiteral("invitedAvatars"));
    line->addWidget(avatars);
    col->addLayout(line);
    return box;
}

QWidget *ended()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("RewardsEnded"));
    auto *col = column(box);
    col->addStretch(1);
    auto *picture = row();
    picture->addStretch(1);
    picture->addWidget(icon(QStringLiteral("assets/vectors/campaign/empty.svg"), 100, AppColors::greyMark));
    picture->addStretch(1);
    col->addLayout(picture);
    col->addSpacing(12);
    auto *label = text(InvitationRewardsPage::kEndedText, 12, AppColors::greyMark);
    label->setAlignment(Qt::AlignCenter);
    col->addWidget(label);
    col->addStretch(1);
    return box;
}

QWidget *activity(InvitationRewardsBloc &bloc, const ViewSources &views)
{
    const InvitationRewardsDetail details = bloc.state().details.value_or(InvitationRewardsDetail{});
    auto *list = new QWidget;
    list->setFixedWidth(kListWidth);
    auto *col = column(list);
    // Below the window's title band, as the other main pages.
    col->setContentsMargins(0, 72, 0, 40);
    auto *info = new QWidget;
    info->setObjectName(QStringLiteral("Info"));
    auto *infoRow = row(info);
    infoRow->setSpacing(36);
    infoRow->addWidget(mineCode(bloc), 1);
    infoRow->addWidget(inviter(bloc, views), 1);
    col->addWidget(info);
    col->addSpacing(18);
    col->addWidget(new Sep);
    col->addSpacing(29);
    col->addWidget(rewards(bloc, details));
    col->addSpacing(32);
    col->addWidget(new Sep);
    col->addSpacing(38);
    col->addWidget(children(details, bloc.identity(), views));
    col->addStretch(1);

    auto *holder = new QWidget;
    auto *holderRow = row(holder);
    holderRow->setContentsMargins(48, 0, 0, 0);
    holderRow->addWidget(list);
    holderRow->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("RewardsList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    holder->setAutoFillBackground(false);
    scroll->setWidget(holder);
    return scroll;
}

} // namespace

InvitationRewardsPage::InvitationRewardsPage(InvitationRewardsBloc &bloc, const ViewSources &views, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_views(views)
{
    setObjectName(QStringLiteral("InvitationRewardsPage"));
    column(this);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &InvitationRewardsPage::rebuild);
    rebuild();
}

void InvitationRewardsPage::rebuild()
{
    if (!m_bloc) {
        return;
    }
    delete m_content;
    m_content = m_bloc->state().enabled ? activity(*m_bloc, m_views) : ended();
    layout()->addWidget(m_content);
}

void InvitationRewardsPage::navigate(InvitationRewardsBloc &bloc, NavBloc &nav, const std::function<void()> &fetchUser)
{
    bloc.add(InvitationRewardsFetchData{});
    if (nav.state().isInvitationRewards()) {
        return;
    }
    if (fetchUser) {
        fetchUser();
    }
    nav.add(NavChanged{kRoute});
}

void InvitationRewardsPage::navigate(MainBlocsProvider &provider)
{
    auto *rewards = provider.holderAs<InvitationRewardsHolder>(MainHolderRow::invitationRewards);
    if (rewards == nullptr) {
        return;
    }
    // The user holder refreshes the profile once it lands in the tree.
    navigate(rewards->bloc(), provider.navBloc());
}

void InvitationRewardsPage::copyMineCode(const InvitationRewardsBloc &bloc)
{
    const auto &details = bloc.state().details;
    if (!details || !details->inviteCode || details->inviteCode->isEmpty()) {
        return;
    }
    if (!ClipboardService::copy(*details->inviteCode, true, QStringLiteral("已复制"))) {
        ErrorService::error(std::runtime_error("the invitation code could not be copied to the clipboard"),
                            QStringLiteral("copy invitation code"));
    }
}

qreal InvitationRewardsPage::milestoneLeft(int index)
{
    return 64.5 + 145.67 * index - 8;
}

qreal InvitationRewardsPage::progressBarLeft(int index)
{
    return std::max(0.0, milestoneLeft(index) - 129 - 8);
}

qreal InvitationRewardsPage::avatarLeft(int k, int shown)
{
    return 22.0 * k + 22.0 * (11 - shown) + 22;
}

} // namespace zeph
