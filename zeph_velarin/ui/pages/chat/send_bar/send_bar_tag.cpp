#include "ui/pages/chat/send_bar/send_bar_tag.h"

#include "app_theme/app_colors.h"
#include "uikit/interaction/interactive_view.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;
namespace {

/// The dismiss icon of a tag.
class TagDismiss final : public ui::InteractiveView {
public:
    explicit TagDismiss(SendBarTag *tag)
        : m_tag(tag)
    {
        setFixedSize(12, 12);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("SendBarTagDismiss"));
    }

protected:
    void tapped(const QPoint &) override { m_tag->dismiss(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::FixedIconProps props;
        props.source = QStringLiteral("assets/vectors/chat/dismiss.svg");
        props.size = 12;
        props.hover = isHovering();
        props.pressed = isPressed();
        ui::FixedIcon::paint(painter, QPointF(0, 0), props);
    }

private:
    SendBarTag *m_tag;
};

} // namespace

SendBarTag::SendBarTag(const QList<QWidget *> &children, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
    , m_onDismiss(std::move(onDismiss))
{
    setObjectName(QStringLiteral("SendBarTag"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 6, 4);
    row->setSpacing(6);
    for (QWidget *child : children) {
        row->addWidget(child);
    }
    row->addWidget(new TagDismiss(this));
}

void SendBarTag::dismiss()
{
    if (m_onDismiss) {
        m_onDismiss();
    }
}

void SendBarTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::raised));
}

} // namespace zeph
