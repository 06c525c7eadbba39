#include "ui/pages/area/voice_channel_detail/voice_channel_detail_header.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/provider/mixer_holder.h"
#include "timing/durations.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_data_stream_builder.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace zeph {

namespace vd = voice_detail;

/// One header circle: a 2 px dark ring around the member's 30 px avatar.
class AvatarFlowIcon final : public QWidget {
public:
    AvatarFlowIcon(const VoiceChannelMember &member, UserSource &users, ImageSource &images, AvatarFlow *flow)
        : QWidget(flow)
        , m_flow(flow)
        , m_uid(member.id)
        , m_avatar(new UserAvatar(UserAvatarProps{.size = 30}, this, images, users))
        , m_effect(new QGraphicsOpacityEffect(this))
    {
        setFixedSize(AvatarFlow::kIcon, AvatarFlow::kIcon);
        m_avatar->move(2, 2);
        m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_effect->setOpacity(1.0);
        m_effect->setEnabled(false);
        setGraphicsEffect(m_effect);
        m_binder = new UserDataStreamBuilder(
            UserId{member.id, member.isBot, member.botType},
            [this](const UserPtr &user) {
                if (user) {
                    UserAvatarProps props = m_avatar->props();
                    props.source = user->avatar;
                    props.animated = user->isVip();
                    m_avatar->setProps(props);
                }
            },
            this, users);
    }
    [[nodiscard]] const QString &uid() const { return m_uid; }
    [[nodiscard]] qreal share() const { return m_share; }
    bool leaving = false;
    /// 0: gone (no room, transparent) to 1: fully there.
    void setShare(qreal share)
    {
        m_share = share;
        setFixedWidth(std::max(1, int(std::lround(AvatarFlow::kIcon * share))));
        m_effect->setEnabled(share < 1.0);
        m_effect->setOpacity(share);
        m_flow->place();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::window));
        painter.drawEllipse(QRectF(0, 0, AvatarFlow::kIcon, AvatarFlow::kIcon));
    }

private:
    AvatarFlow *m_flow;
    QString m_uid;
    UserAvatar *m_avatar;
    QGraphicsOpacityEffect *m_effect;
    UserDataStreamBuilder *m_binder = nullptr;
    qreal m_share = 1.0;
};

namespace {

/// The fifth circle: "+" and the members beyond four.
class MoreMembersCircle final : public QWidget {
public:
    explicit MoreMembersCircle(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(AvatarFlow::kIcon, AvatarFlow::kIcon);
    }
    void setNumber(int number)
    {
        const QString text = QStringLiteral("+") + QString::number(number);
        if (text != m_text) {
            m_text = text;
            setAccessibleName(text);
            update();
        }
    }
    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::window));
        painter.drawEllipse(QRectF(rect()));
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::raised));
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        painter.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
        painter.setFont(app_theme::AppTextStyle::standard().withSize(12).font());
        painter.drawText(rect(), Qt::AlignCenter, m_text);
        ui::accessibility::notePaintedText(painter, m_text);
    }

private:
    QString m_text;
};

void animateShare(AvatarFlowIcon *icon, bool in, std::function<void()> done = {})
{
    const auto duration = timing::scaled(std::chrono::milliseconds(AvatarFlow::kAnimationMs));
    if (duration.count() <= 0) {
        icon->setShare(in ? 1.0 : 0.0);
        if (done) {
            done();
        }
        return;
    }
    icon->setShare(in ? 0.0 : 1.0);
    auto *animation = new QVariantAnimation(icon);
    animation->setDuration(int(duration.count()));
    animation->setStartValue(in ? 0.0 : 1.0);
    animation->setEndValue(in ? 1.0 : 0.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation, &QVariantAnimation::valueChanged, icon, [icon](const QVariant &v) { icon->setShare(v.toReal()); });
    QObject::connect(animation, &QVariantAnimation::finished, icon, [done = std::move(done)] {
        if (done) {
            done();
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

AnimatedTitle::AnimatedTitle(QWidget *parent)
    : QWidget(parent)
    , m_text(new ui::FixedText({}, this))
    , m_slide(new QPropertyAnimation(this, "pos", this))
{
    setObjectName(QStringLiteral("voiceDetailTitle"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AnimatedTitle::setValues(int circles, int members, const QString &channelName)
{
    ui::FixedTextProps props;
    props.text = vd::titleText(members, channelName);
    props.style = app_theme::AppTextStyle::standard().withSize(14).withColor(QColor::fromRgba(app_theme::AppColors::textSecondary));
    props.height = 22;
    m_text->setProps(props);
    setAccessibleName(props.text);
    const int left = vd::titleLeft(circles);
    if (left == m_left) {
        return;
    }
    const bool first = m_left < 0;
    m_left = left;
    m_slide->stop();
    const auto duration = timing::scaled(std::chrono::milliseconds(kSlideMs));
    if (first || duration.count() <= 0) {
        move(left, 6);
        return;
    }
    m_slide->setDuration(int(duration.count()));
    m_slide->setStartValue(pos());
    m_slide->setEndValue(QPoint(left, 6));
    m_slide->start();
}

QString AnimatedTitle::text() const
{
    return m_text->props().text;
}

void AnimatedTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // One line cut with an ellipsis, 7 px short of the edge.
    m_text->setGeometry(0, 0, std::max(0, width() - 7), height());
}

AvatarFlow::AvatarFlow(VoiceBandContextPtr context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_more(new MoreMembersCircle(this))
    , m_title(new AnimatedTitle(this))
{
    setObjectName(QStringLiteral("voiceDetailAvatarFlow"));
    setFixedHeight(kIcon);
    m_more->hide();
}

void AvatarFlow::place()
{
    // Each circle sits 10 px over the one before it; a coming or going one takes part of that.
    qreal x = 0;
    for (AvatarFlowIcon *icon : std::as_const(m_icons)) {
        icon->move(int(std::lround(x)), 0);
        icon->raise();
        x += 24 * icon->share();
    }
    m_more->move(int(std::lround(x)), 0);
    m_more->raise();
    m_title->raise();
}

void AvatarFlow::setMembers(const QList<VoiceChannelMember> &members, const QString &channelName)
{
    const int count = int(members.size());
    initList(members.mid(0, vd::shownIconCount(count)));
    const int more = vd::moreNumber(count);
    static_cast<MoreMembersCircle *>(m_more)->setNumber(more);
    m_more->setVisible(more > 0);
    m_title->setValues(vd::circleCount(count), count, channelName);
    m_title->resize(std::max(0, width() - m_title->targetLeft()), 22);
    m_title->raise();
}

void AvatarFlow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_title->resize(std::max(0, width() - m_title->targetLeft()), 22);
}

void AvatarFlow::initList(const QList<VoiceChannelMember> &shown)
{
    QSet<QString> next;
    for (const VoiceChannelMember &member : shown) {
        next.insert(member.id);
    }
    QSet<QString> before;
    for (const VoiceChannelMember &member : std::as_const(m_shown)) {
        before.insert(member.id);
    }
    // Leaving icons narrow and fade out in place, then go.
    for (AvatarFlowIcon *icon : std::as_const(m_icons)) {
        if (!icon->leaving && !next.contains(icon->uid())) {
            icon->leaving = true;
            QPointer<AvatarFlowIcon> guard(icon);
            QPointer<AvatarFlow> flow(this);
            animateShare(icon, false, [guard, flow] {
                if (guard && flow) {
                    flow->m_icons.removeOne(guard.data());
                    guard->deleteLater();
                    flow->place();
                }
            });
        }
    }
    // Coming icons widen and fade in at their index among the staying ones.
    for (int i = 0; i < shown.size(); ++i) {
        if (before.contains(shown[i].id)) {
            continue;
        }
        int staying = 0;
        qsizetype at = m_icons.size();
        for (qsizetype k = 0; k < m_icons.size(); ++k) {
            if (m_icons[k]->leaving) {
                continue;
            }
            if (staying == i) {
                at = k;
                break;
            }
            ++staying;
        }
        auto *icon = new AvatarFlowIcon(shown[i], m_context->users, m_context->images, this);
        m_icons.insert(at, icon);
        icon->show();
        animateShare(icon, true);
    }
    m_shown = shown;
    place();
}

QStringList AvatarFlow::shownUids() const
{
    QStringList uids;
    for (const VoiceChannelMember &member : m_shown) {
        uids.append(member.id);
    }
    return uids;
}

bool AvatarFlow::showsMore() const
{
    return !m_more->isHidden();
}

QString AvatarFlow::moreText() const
{
    return static_cast<MoreMembersCircle *>(m_more)->text();
}

VoiceChannelDetailHeader::VoiceChannelDetailHeader(VoiceBandContextPtr context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_flow(new AvatarFlow(m_context, this))
{
    setFixedHeight(AvatarFlow::kIcon);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_flow, 1);
    if (m_context->mixerHolder) {
        m_invitation = new VoiceHeaderChannelInvitation(*m_context->mixerHolder, m_context->shownArea,
                                                        &invitationPresenterOf(m_context->tree.data()), this);
        m_invitation->icon()->setObjectName(QStringLiteral("voiceChannelInvitation"));
        row->addWidget(m_invitation, 0, Qt::AlignVCenter);
    }
    row->addSpacing(14);
    if (VoiceChannelDetailBloc *detail = m_context->detail.data()) {
        bloc::observeSelect(*detail, this, [](const VoiceChannelDetailState &s) { return s.addVoiceChannelUid; },
                            [this](const auto &) { follow(); });
    }
    if (MixerBloc *mixer = m_context->mixer.mixer.data()) {
        bloc::observeSelect(*mixer, this, [](const MixerState &s) { return s.channelName; }, [this](const auto &) { follow(); });
    }
    follow();
}

void VoiceChannelDetailHeader::follow()
{
    const QList<VoiceChannelMember> icons =
        m_context->detail ? m_context->detail->state().addVoiceChannelUid : QList<VoiceChannelMember>{};
    m_flow->setMembers(icons, m_context->mixer.state().channelName);
}

} // namespace zeph
