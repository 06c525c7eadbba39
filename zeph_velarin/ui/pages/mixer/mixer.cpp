#include "ui/pages/mixer/mixer.h"

#include "ui/pages/mixer/mixer_bar.h"
#include "ui/pages/mixer/mixer_container.h"
#include "ui/pages/mixer/mixer_setting_panel_mixin.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace zeph {

Mixer::Mixer(MixerContext context, QString uid, QWidget *parent, UserSource &users, ImageSource &images)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("Mixer"));
    m_bar = new MixerBar(new MixerContainer(m_context, std::move(uid), nullptr, users, images));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_bar);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

MixerContainer *Mixer::container() const { return m_bar->container(); }

void Mixer::mousePressEvent(QMouseEvent *event)
{
    // Exactly the secondary button: a right press while another is held opens nothing.
    if (event->buttons() == Qt::RightButton) {
        event->accept();
        MixerSettingPanelMixin::showMixerPanel(this, m_context);
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace zeph
