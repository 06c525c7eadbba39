#include "ui/pages/chat/send_bar/bars/blocked_send_bar.h"

#include "app_theme/app_colors.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeph {

namespace {

/// The centred text action: accent, lighter on hover; acts on release over it.
class UnblockAction final : public QWidget {
public:
    UnblockAction(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("BlockedSendBarAction"));
        setFixedSize(142, 36);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font = this->font();
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(underMouse() ? app_theme::AppColors::accentHover : app_theme::AppColors::accent));
        painter.drawText(rect(), Qt::AlignCenter, BlockedSendBar::kAction);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_onTap();
        }
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

BlockedSendBar::BlockedSendBar(ContactBlockList *contacts, QString partnerUid, QWidget *parent)
    : DisabledSendBar(kText, new UnblockAction([contacts, partnerUid] {
                          if (contacts != nullptr) {
                              contacts->removeFromBlockList(partnerUid);
                          }
                      }),
                      parent)
{
}

} // namespace zeph
