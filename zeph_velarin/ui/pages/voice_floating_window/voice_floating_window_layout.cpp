#include "ui/pages/voice_floating_window/voice_floating_window_layout.h"

#include "ui/pages/voice_floating_window/voice_floating_member_list.h"
#include "ui/pages/voice_floating_window/voice_floating_mixer.h"
#include "ui/pages/voice_floating_window/voice_floating_operate_button.h"
#include "ui/pages/voice_floating_window/voice_floating_tooltip_position_wrapper.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/title_bar/move_window.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

VoiceFloatingWindowLayout::VoiceFloatingWindowLayout(const VoiceFloatingContext &context, FloatingWindowTooltipCubit *tooltip,
                                                     QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *band = new QWidget;
    band->setFixedHeight(kBand);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(10, 10, 8, 7);
    row->setSpacing(0);
    auto *logo = new QLabel;
    logo->setFixedSize(72, 33);
    logo->setPixmap(QIcon(ui::AssetPaths::resolve(QStringLiteral("assets/vectors/logo_small.svg"))).pixmap(QSize(72, 33)));
    logo->setScaledContents(false);
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *drag = new ui::MoveWindow(false, logo);
    drag->setFixedSize(72, 33);
    logo->setParent(drag);
    row->addWidget(drag, 0, Qt::AlignVCenter);
    m_mixer = new VoiceFloatingMixer(context.mixer);
    row->addWidget(m_mixer, 1, Qt::AlignVCenter);
    m_operate = new VoiceFloatingOperateButton(context);
    row->addWidget(m_operate, 0, Qt::AlignTop);
    column->addWidget(band);

    column->addSpacing(14);
    m_members = new VoiceFloatingMemberList(context, tooltip);
    column->addWidget(m_members);
    column->addSpacing(24);
    column->addStretch(1);

    m_tooltipLayer = new VoiceFloatingToolTipPositionWrapper(context, tooltip, this);
}

} // namespace zeph
