#include "ui/pages/channel_invitation/channel_invitation_content.h"
#include "ui/widgets/user/image_source.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "ui/pages/channel_invitation/channel_invitation_views_parts.h"
#include "ui/pages/area/small_views/area_avatar_cached.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

using namespace channel_invitation_views_parts;

namespace {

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

} // namespace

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

ChannelInvitationContent::ChannelInvitationContent(const ChannelInvitationDetailModel &detail, ImageSource &images, QWidget *parent)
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
        areaRow->addWidget(new AreaAvatarCached(detail.areaAvatar, 20, [] { return new EmptyAvatar; }, 2, areaBox, images));
        areaRow->addWidget(oneLine(detail.areaName, app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::lightTextMuted), areaBox), 1);
        column->addWidget(areaBox);
    }
}

} // namespace zeph
