#include "ui/pages/channel_invitation/channel_invitation_views.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/pages/area/small_views/area_avatar.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/dialog_presenters.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr int kDialogWidth = 350;
constexpr int kBoxPadding = 12;

/// A filled box with a chosen set of rounded corners.
class CornerBox final : public QWidget {
public:
    CornerBox(QRgb fill, bool roundTop, bool roundBottom, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_fill(QColor::fromRgba(fill))
        , m_roundTop(roundTop)
        , m_roundBottom(roundBottom)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr qreal r = 6;
        const QRectF box = rect();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(box, r, r);
        if (!m_roundTop) {
            path.addRect(box.adjusted(0, 0, 0, -box.height() / 2));
        }
        if (!m_roundBottom) {
            path.addRect(box.adjusted(0, box.height() / 2, 0, 0));
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path.simplified(), m_fill);
    }

private:
    QColor m_fill;
    bool m_roundTop;
    bool m_roundBottom;
};

/// The area's picture stand-in: an empty rounded square until an image is known.
class EmptyAvatar final : public QWidget {
public:
    explicit EmptyAvatar(QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(20, 20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 2, 2);
        painter.fillPath(path, QColor::fromRgba(app_theme::AppColors::lightEdge));
    }
};

ui::FixedText *oneLine(const QString &text, const app_theme::AppTextStyle &style, QWidget *parent)
{
    ui::FixedTextProps props;
    props.text = text;
    props.style = style;
    props.maxLines = 1;
    props.ellipsis = true;
    auto *label = new ui::FixedText(props, parent);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

ChannelInvitationTitle::ChannelInvitationTitle(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(oneLine(kText, app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::lightTextMuted), this));
}

QString ChannelInvitationContent::getTitleIconPath(const ChannelInvitationDetailModel &detail)
{
    if (detail.isTextChannel()) {
        return QStringLiteral("assets/vectors/area/invitation_title_text.svg");
    }
    if (detail.isVoiceChannel()) {
        return QStringLiteral("assets/vectors/area/invitation_title_voice.svg");
    }
    if (detail.expired()) {
        return QStringLiteral("assets/vectors/area/invitation_title_expire.svg");
    }
    return {};
}

ChannelInvitationContent::ChannelInvitationContent(const ChannelInvitationDetailModel &detail, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(0);

    const bool expired = detail.expired();
    auto *channelBox = new CornerBox(expired ? app_theme::AppColors::lightSwitchTrack : app_theme::AppColors::lightFill, true, expired, this);
    channelBox->setObjectName(QStringLiteral("channelBox"));
    auto *channelRow = new QHBoxLayout(channelBox);
    channelRow->setContentsMargins(kBoxPadding, 10, kBoxPadding, 10);
    channelRow->setSpacing(0);
    const QString icon = getTitleIconPath(detail);
    // Without an icon there is no gap either.
    if (!icon.isEmpty()) {
        ui::FixedIconProps props;
        props.source = icon;
        props.size = expired ? 28 : 20;
        props.fit = ui::BoxFit::contain;
        props.baseColor = QColor::fromRgba(expired ? app_theme::AppColors::lightTextSecondary : app_theme::AppColors::lightText); // dark icons on the light box
        auto *iconView = new ui::FixedIcon(props, channelBox);
        iconView->setObjectName(QStringLiteral("titleIcon"));
        iconView->setFixedSize(expired ? QSize(28, 23) : QSize(20, 20));
        channelRow->addWidget(iconView);
        channelRow->addSpacing(expired ? 10 : 8);
    }
    channelRow->addWidget(oneLine(expired ? kExpiredText : detail.channelName,
                                  app_theme::AppTextStyle::of(14, 500, app_theme::AppColors::lightText), channelBox),
                          1);
    column->addWidget(channelBox);

    if (detail.legal()) {
        auto *areaBox = new CornerBox(app_theme::AppColors::lightSwitchTrack, false, true, this);
        areaBox->setObjectName(QStringLiteral("areaBox"));
        auto *shadow = new QGraphicsDropShadowEffect(areaBox);
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 2);
        shadow->setColor(QColor::fromRgba(app_theme::AppColors::lightShadow));
        areaBox->setGraphicsEffect(shadow);
        auto *areaRow = new QHBoxLayout(areaBox);
        areaRow->setContentsMargins(kBoxPadding, 10, kBoxPadding, 10);
        areaRow->setSpacing(10);
        areaRow->addWidget(new AreaAvatarCached(detail.areaAvatar, 20, [] { return new EmptyAvatar; }, 2, areaBox));
        areaRow->addWidget(oneLine(detail.areaName, app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::lightTextMuted), areaBox), 1);
        column->addWidget(areaBox);
    }
}

ChannelInvitationButton::ChannelInvitationButton(const ChannelInvitationDetailModel &detail,
                                                 ChannelInvitationBloc *invitations, std::function<NavBloc *()> nav,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_invitations(invitations)
    , m_nav(std::move(nav))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 17, 0, 0);
    if (detail.expired()) {
        setFixedHeight(0);
        return;
    }
    ui::BoxedTextProps props;
    props.text = kText;
    props.style = app_theme::AppTextStyle::standard().withSize(14);
    props.buttonTextType = ui::ButtonTextType::confirmButtonType;
    props.action = [this] { press(); };
    m_button = new ui::BoxedText(props, this);
    layout->addStretch();
    layout->addWidget(m_button);
    layout->addStretch();
}

void ChannelInvitationButton::press()
{
    NavBloc *nav = m_nav ? m_nav() : nullptr;
    if (nav != nullptr && nav->state().isLock) {
        nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
    } else if (m_invitations) {
        const auto &state = m_invitations->state();
        m_invitations->add(ChannelToEnterChannel{state.areaId, state.channelId, std::nullopt});
    }
    if (auto *route = ui::DialogRoute::of(this)) {
        route->pop();
    }
}

ChannelInvitationWrapper::ChannelInvitationWrapper(QWidget *column, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(column);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void ChannelInvitationWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, QColor::fromRgba(app_theme::AppColors::lightCard));
}

ChannelInvitation::ChannelInvitation(const ChannelInvitationDetailModel &detail, ChannelInvitationBloc *invitations,
                                     std::function<NavBloc *()> nav, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QWidget;
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(new ChannelInvitationTitle(column));
    columnLayout->addWidget(new ChannelInvitationContent(detail, column));
    if (!detail.expired()) {
        m_button = new ChannelInvitationButton(detail, invitations, std::move(nav), column);
        columnLayout->addWidget(m_button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(new ChannelInvitationWrapper(column, this));
    layout->addStretch();
    setFixedWidth(kDialogWidth);
}

QCoro::Task<> showChannelInvitationDialogWithContent(QWidget *view, QWidget *context)
{
    ui::BasicDialogOptions options;
    options.width = kDialogWidth;
    options.backgroundColor = QColor::fromRgba(app_theme::AppColors::lightCard);
    co_await ui::showBasicDialog(context, [view](ui::DialogRoute &) { return view; }, options);
}

ChannelInvitationBadge::ChannelInvitationBadge(std::function<void()> onTap, QWidget *parent) : QWidget(parent)
{
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/area/invitation_channel.svg");
    props.size = 28;
    props.tooltip = kTooltip;
    props.tooltipOffset = QPointF(0, 5);
    props.onTap = std::move(onTap);
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
}

} // namespace zeph
