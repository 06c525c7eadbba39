#include "ui/pages/mixer/mixer_icon.h"

#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

QString mixerFile(const char *name) { return QStringLiteral("assets/vectors/mixer/") + QLatin1String(name); }

} // namespace

QString MixerIcon::sourceFor(MixerIconType type, bool on, bool active)
{
    switch (type) {
    case MixerIconType::microphonePressedToSpeech:
        return mixerFile(!on ? "keyboard_off.svg" : active ? "keyboard_activate.svg" : "keyboard_on.svg");
    case MixerIconType::microphoneFreeSpeech:
        return mixerFile(!on ? "mic_off.svg" : active ? "microphone_activate.svg" : "mic.svg");
    case MixerIconType::headphone:
        return mixerFile(on ? "headphone.svg" : "headphone_off.svg");
    case MixerIconType::callExit:
        return mixerFile("call_exit.svg");
    case MixerIconType::screenShare:
        return on ? QStringLiteral("assets/vectors/screen_share/screen_share_tools_volume.svg")
                  : QStringLiteral("assets/vectors/screen_share/screen_share_tools_volume_off.svg");
    }
    return mixerFile("mic.svg");
}

MixerIcon::MixerIcon(MixerIconProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    rebuild();
}

void MixerIcon::setProps(MixerIconProps props)
{
    m_props = std::move(props);
    rebuild();
}

void MixerIcon::rebuild()
{
    const QString file = source();
    if (m_props.greyed) {
        ui::FixedIconProps looks{.source = file, .size = m_props.size, .disabled = true, .baseColor = m_props.color};
        if (m_button != nullptr) {
            delete m_button;
            m_button = nullptr;
        }
        if (m_plain == nullptr) {
            m_plain = new ui::FixedIcon(looks, this);
            layout()->addWidget(m_plain);
        } else {
            m_plain->setProps(looks);
        }
        setAccessibleName(file.section(QLatin1Char('/'), -1));
        return;
    }
    const bool ownColours = m_props.type == MixerIconType::callExit;
    ui::BoxedIconProps looks;
    looks.tooltip = m_props.tooltip;
    looks.tooltipOffset = m_props.tooltipOffset;
    looks.source = file;
    looks.stateImages = ownColours;
    looks.size = m_props.size;
    looks.color = m_props.color;
    looks.colorType = m_props.active ? ui::IconColorType::microphone : ui::IconColorType::normal;
    looks.onTap = m_props.onTap;
    if (m_props.onSecondaryTap) {
        looks.onSecondaryTap = [tap = m_props.onSecondaryTap](QPoint) { tap(); };
    }
    looks.onEnter = m_props.onEnter;
    looks.onExit = m_props.onExit;
    if (m_plain != nullptr) {
        delete m_plain;
        m_plain = nullptr;
    }
    if (m_button == nullptr) {
        m_button = new ui::BoxedIcon(std::move(looks), this);
        layout()->addWidget(m_button);
    } else {
        m_button->setProps(std::move(looks));
    }
    // Assistive tools and journeys find the icon by the picture it shows.
    m_button->setObjectName(file.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0));
    setAccessibleName(m_button->objectName());
}

} // namespace zeph
