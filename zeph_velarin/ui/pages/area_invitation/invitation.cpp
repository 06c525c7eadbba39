#include "ui/pages/area_invitation/invitation.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area_invitation/friends_result.h"
#include "ui/pages/area_invitation/invite_link_builder.h"
#include "ui/pages/area_invitation/message_result.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QResizeEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QVariantAnimation>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kPagesHeight = 320;

// Starts fast and almost linear, ends slowly.
QEasingCurve fastLinearToSlowEaseIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.18, 1.0), QPointF(0.04, 1.0), QPointF(1.0, 1.0));
    return curve;
}

/// The pages side by side, clipped; the owner places them.
class Pager final : public QWidget {
public:
    Pager(std::function<void()> onResize, QWidget *parent) : QWidget(parent), m_onResize(std::move(onResize)) {}

protected:
    void resizeEvent(QResizeEvent *) override { m_onResize(); }

private:
    std::function<void()> m_onResize;
};

} // namespace

Invitation::Invitation(AreaDetail area, ChannelInviteDetail detail, InvitationServices services,
                       std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("areaInvitation"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(8);
    column->setSizeConstraint(QLayout::SetMinimumSize);

    auto *title = new QHBoxLayout;
    title->addWidget(new ui::FixedText({.text = kTitle, .style = AppTextStyle::of(18, 600, AppColors::lightText)}, this));
    title->addStretch(1);
    m_close = new ui::BoxedIcon({.source = QStringLiteral("assets/vectors/invite_close.svg"), .size = 20,
                                 .onTap = [onClose] {
                                     if (onClose) {
                                         onClose();
                                     }
                                 }},
                                this);
    m_close->setObjectName(QStringLiteral("invitationClose"));
    m_close->setAccessibleName(QStringLiteral("关闭"));
    title->addWidget(m_close);
    column->addLayout(title);

    m_place = new ui::FixedText({.text = placeLine(area, detail),
                                 .style = AppTextStyle::of(13, std::nullopt, AppColors::lightTextSecondary),
                                 .maxLines = 1},
                                this);
    m_place->setObjectName(QStringLiteral("invitationPlace"));
    column->addWidget(m_place);

    m_header = new ChatBarHeader(SelectTab::chat, [this](SelectTab tab) { selectTab(tab); }, services.sessions,
                                 services.relationships, this);
    column->addWidget(m_header);

    m_pager = new Pager([this] { layoutPages(); }, this);
    m_pager->setFixedHeight(kPagesHeight);
    m_messages = new MessageResult(area, services, m_pager);
    m_friends = new FriendsResult(area, services, m_pager);
    column->addWidget(m_pager);

    column->addWidget(new ui::FixedText({.text = kHint, .style = AppTextStyle::of(12, std::nullopt, AppColors::lightTextSecondary)},
                                        this));
    m_link = new InviteLinkBuilder(detail, services.generateLink, services.copy, this);
    column->addWidget(m_link);
    connect(m_link, &InviteLinkBuilder::linkAnswered, this, [this] {
        // The link box arrives after the dialog was placed: the dialog grows, and its route
        // places a box by its size only when the route itself is resized.
        if (layout() != nullptr) {
            layout()->activate();
        }
        if (ui::DialogRoute *route = ui::DialogRoute::of(this)) {
            QResizeEvent again(route->size(), route->size());
            QCoreApplication::sendEvent(route, &again);
        }
    });

    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(kPageSwitchMs);
    m_slide->setEasingCurve(fastLinearToSlowEaseIn());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toReal();
        layoutPages();
    });
}

QString Invitation::placeLine(const AreaDetail &area, const ChannelInviteDetail &detail)
{
    const QString place = detail.channelName.isEmpty() ? QStringLiteral("主页") : detail.channelName;
    return place + QLatin1Char('/') + area.name;
}

void Invitation::selectTab(SelectTab tab)
{
    m_tab = tab;
    m_header->setSelected(tab);
    m_slide->stop();
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(qreal(page()));
    m_slide->start();
}

void Invitation::layoutPages()
{
    const int width = m_pager->width();
    const int height = m_pager->height();
    const int left = -qRound(m_offset * width);
    m_messages->setGeometry(left, 0, width, height);
    m_friends->setGeometry(left + width, 0, width, height);
}

} // namespace zeph
