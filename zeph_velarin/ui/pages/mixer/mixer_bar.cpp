#include "ui/pages/mixer/mixer_bar.h"

#include "ui/pages/mixer/mixer_container.h"

#include <QHBoxLayout>

namespace zeph {

MixerBar::MixerBar(MixerContainer *container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
{
    setObjectName(QStringLiteral("MixerBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(container);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zeph
