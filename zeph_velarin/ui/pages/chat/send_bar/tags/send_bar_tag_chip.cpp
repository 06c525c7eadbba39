#include "ui/pages/chat/send_bar/tags/send_bar_tag_chip.h"

#include "app_theme/app_colors.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_parts.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

using namespace send_bar_tag_parts;

namespace {

/// The close icon: runs the action on a tap.
class DismissIcon final : public ui::InteractiveView {
public:
    explicit DismissIcon(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("SendBarTagDismiss"));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override { return ui::FixedIcon::extent(props()).toSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ui::FixedIconProps icon = props();
        const QSizeF size = ui::FixedIcon::extent(icon);
        ui::FixedIcon::paint(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
    }
    void tapped(const QPoint &) override
    {
        if (m_onTap) {
            const auto onTap = m_onTap; // dismissing the tag deletes this icon
            onTap();
        }
    }

private:
    [[nodiscard]] ui::FixedIconProps props() const
    {
        return {.source = SendBarTagChip::kDismissIcon, .size = 12, .hover = isHovering()};
    }
    std::function<void()> m_onTap;
};

} // namespace

SendBarTagChip::SendBarTagChip(QList<QWidget *> content, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 6, 0);
    row->setSpacing(4);
    for (QWidget *child : content) {
        row->addWidget(child, 0, Qt::AlignVCenter);
    }
    m_dismiss = new DismissIcon(std::move(onDismiss));
    row->addWidget(m_dismiss, 0, Qt::AlignVCenter);
    setFixedHeight(kChipHeight);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void SendBarTagChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(app_theme::AppColors::raised));
}

} // namespace zeph
