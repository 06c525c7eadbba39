#include "ui/pages/voice_floating_window/voice_floating_member_cell_rotating.h"

#include "timing/durations.h"

#include <QPainter>
#include <QVariantAnimation>

namespace zeph {

VoiceFloatingMemberCellRotating::VoiceFloatingMemberCellRotating(QWidget *avatar, bool isRobot, bool musicIsPlaying, QWidget *parent)
    : QWidget(parent)
    , m_avatar(avatar)
    , m_robot(isRobot)
    , m_playing(musicIsPlaying)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (avatar != nullptr) {
        avatar->setParent(this);
        avatar->move(0, 0);
    }
    apply();
}

VoiceFloatingMemberCellRotating::~VoiceFloatingMemberCellRotating()
{
    if (m_animation != nullptr) {
        m_animation->stop();
    }
}

QSize VoiceFloatingMemberCellRotating::sizeHint() const { return m_avatar ? m_avatar->sizeHint() : QSize(42, 42); }

void VoiceFloatingMemberCellRotating::setRobot(bool isRobot)
{
    if (isRobot != m_robot) {
        m_robot = isRobot;
        apply();
    }
}

void VoiceFloatingMemberCellRotating::setMusicIsPlaying(bool playing)
{
    if (playing != m_playing) {
        m_playing = playing;
        apply();
    }
}

bool VoiceFloatingMemberCellRotating::isTurning() const
{
    return m_animation != nullptr && m_animation->state() == QAbstractAnimation::Running;
}

void VoiceFloatingMemberCellRotating::apply()
{
    if (m_robot && m_animation == nullptr) {
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(360.0);
        m_animation->setDuration(int(timing::scaled(kTurn).count()));
        m_animation->setLoopCount(-1);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_angle = value.toReal();
            update();
        });
    }
    if (m_avatar) {
        // A robot is painted turned from the avatar's picture; a person shows the avatar itself.
        m_avatar->setVisible(!m_robot);
    }
    if (m_animation != nullptr) {
        const bool turn = m_robot && m_playing;
        if (turn && m_animation->state() == QAbstractAnimation::Paused) {
            m_animation->resume();
        } else if (turn && m_animation->state() == QAbstractAnimation::Stopped) {
            m_animation->start();
        } else if (!turn && m_animation->state() == QAbstractAnimation::Running) {
            m_animation->pause(); // stops where it is
        }
    }
    update();
}

void VoiceFloatingMemberCellRotating::resizeEvent(QResizeEvent *)
{
    if (m_avatar) {
        m_avatar->resize(size());
    }
}

void VoiceFloatingMemberCellRotating::paintEvent(QPaintEvent *)
{
    if (!m_robot || !m_avatar) {
        return;
    }
    const QPixmap picture = m_avatar->grab();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    painter.drawPixmap(QPointF(-width() / 2.0, -height() / 2.0), picture);
}

} // namespace zeph
