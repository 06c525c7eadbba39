#include "ui/widgets/user/avatar_row.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_avatar_parts.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "app_theme/app_colors.h"

#include <QPainter>

#include <cmath>

using app_theme::AppColors;

namespace zeph {

namespace {
using namespace user_avatar_parts;

/// A circle ring around a centred avatar cell of the avatar row.
class RingCell final : public QWidget {
public:
    RingCell(qreal cell, QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(int(std::ceil(cell)), int(std::ceil(cell))); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kRing));
        painter.drawEllipse(QRectF(rect()));
    }
};
} // namespace

AvatarRow::AvatarRow(AvatarRowProps props, QWidget *parent, UserSource &users, ImageSource &images)
    : QWidget(parent)
    , m_props(std::move(props))
{
    const qreal cell = m_props.avatarSize + 2 * m_props.ringWidth;
    setFixedSize(int(std::ceil(m_props.width)), int(std::ceil(cell)));
    // Right-aligned stack: positions are measured from the left of a box of the row's width.
    for (int i = 0; i < m_props.userIds.size() && i < kMaxShown; ++i) {
        auto *ring = new RingCell(cell, this);
        ring->move(int(m_props.leftOffset ? m_props.leftOffset(i) : i * m_props.endStep), 0);
        ring->hide();
        m_cells.append(ring);
        auto *avatar = new UserAvatar(UserAvatarProps{.size = m_props.avatarSize}, ring, images, users);
        avatar->move(int(std::round(m_props.ringWidth)), int(std::round(m_props.ringWidth)));
        auto *tip = new ui::TooltipWrapper(ring, ui::TooltipWrapperProps{.offset = QPointF(0, 10)});
        auto onTap = m_props.onTapUp;
        auto onSecondary = m_props.onSecondaryTapUp;
        new UserDataStreamBuilder(
            UserId::fromUid(m_props.userIds[i]),
            [ring, avatar, tip, onTap, onSecondary](const UserPtr &user) {
                ring->setVisible(user != nullptr);
                if (!user) {
                    return;
                }
                UserAvatarProps next = avatar->props();
                next.source = user->avatar;
                next.onTapUp = onTap ? std::function<void(QPointF)>([onTap, user](QPointF at) { onTap(at, user); }) : nullptr;
                next.onSecondaryTapUp = onSecondary ? std::function<void(QPointF)>([onSecondary, user](QPointF at) { onSecondary(at, user); }) : nullptr;
                avatar->setProps(std::move(next));
                auto tipProps = tip->props();
                tipProps.text = user->name;
                tip->setProps(tipProps);
            },
            ring, users);
    }
    if (m_props.showEnd && m_props.endView) {
        auto *ring = new RingCell(cell, this);
        ring->move(int(m_props.endStep * 11), 0);
        QWidget *end = m_props.endView();
        end->setParent(ring);
        end->move(int(std::round(m_props.ringWidth)), int(std::round(m_props.ringWidth)));
        m_cells.append(ring);
    }
    // Later cells are drawn over earlier ones.
    for (QWidget *cellWidget : m_cells) {
        cellWidget->raise();
    }
}

QWidget *AvatarRow::plusEnd(int members)
{
    class PlusEnd final : public QWidget {
    public:
        explicit PlusEnd(QString text) : m_text(std::move(text)) { setFixedSize(20, 20); }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(AppColors::panel));
            painter.drawRoundedRect(QRectF(rect()), 10, 10);
            ui::FixedText::paint(painter, QRectF(rect()),
                                 ui::FixedTextProps{.text = m_text,
                                                    .style = app_theme::AppTextStyle::of(10, std::nullopt, AppColors::textDisabled),
                                                    .width = 20.0, .height = 20.0, .centred = true});
        }

    private:
        QString m_text;
    };
    return new PlusEnd(QStringLiteral("+") + QString::number(members - 10));
}

} // namespace zeph
