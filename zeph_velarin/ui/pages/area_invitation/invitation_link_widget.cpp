#include "ui/pages/area_invitation/invitation_link_widget.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/invitation_colors.h"
#include "etc/toast/toast_service.h"
#include "timing/durations.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

using app_theme::AppColors;
using app_theme::InvitationColors;

namespace zeph {

namespace {

/// The link, one line with an ellipsis.
class LinkText final : public QWidget {
public:
    LinkText(QString link, QWidget *parent) : QWidget(parent), m_link(std::move(link))
    {
        setMinimumWidth(40);
        setFixedHeight(36);
        setAccessibleName(m_link);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::FixedText::paint(painter, QRectF(rect()),
                             ui::FixedTextProps{.text = m_link,
                                                .style = app_theme::AppTextStyle::of(13, std::nullopt, AppColors::lightText),
                                                .width = qreal(width()), .height = qreal(height()), .maxLines = 1});
    }

private:
    QString m_link;
};

} // namespace

InvitationLinkWidget::InvitationLinkWidget(QString link, std::function<bool(const QString &)> copy, QWidget *parent)
    : QWidget(parent)
    , m_link(std::move(link))
    , m_copy(std::move(copy))
{
    setObjectName(QStringLiteral("invitationLinkWidget"));
    setFixedHeight(44);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 4, 4);
    row->setSpacing(8);
    row->addWidget(new LinkText(m_link, this), 1);
    m_button = new ui::Button({.text = kCopy, .height = 32, .width = 84.0, .type = ui::ButtonType::colorLightConfirmButton},
                              this);
    m_button->setObjectName(QStringLiteral("invitationCopy"));
    row->addWidget(m_button);
    apply();
}

void InvitationLinkWidget::press()
{
    if (m_disabled) {
        return;
    }
    const bool copied = m_copy && m_copy(m_link);
    if (!copied) {
        ToastService::error(kCopyFailed);
        return;
    }
    m_disabled = true;
    apply();
    ToastService::success(kCopied);
    // Parented to the box: a box closed within the three seconds takes the timer with it.
    QPointer<InvitationLinkWidget> self(this);
    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(kCopiedMs)), this, [self] {
        if (self) {
            self->m_disabled = false;
            self->apply();
        }
    });
}

void InvitationLinkWidget::apply()
{
    ui::ButtonProps props = m_button->props();
    props.text = m_disabled ? kCopied : kCopy;
    props.action = m_disabled ? std::function<void()>() : std::function<void()>([this] { press(); });
    m_button->setProps(props);
}

void InvitationLinkWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(box, QColor::fromRgba(InvitationColors::linkBox));
}

} // namespace zeph
