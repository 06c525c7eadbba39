#include "ui/pages/chat/messages/list_layout/message_skeleton.h"

#include "app_theme/app_colors.h"
#include "timing/durations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QVariantAnimation>

#include <array>
#include <chrono>
#include <vector>

namespace zeph {
namespace {

using namespace std::chrono_literals;

const QColor kBar = QColor::fromRgba(app_theme::AppColors::panel);
const QColor kHighlight = QColor::fromRgba(app_theme::AppColors::searchLine);
constexpr auto kSweepPeriod = 1500ms;
constexpr int kBlockGap = 22;
constexpr int kLeft = 7;

// Header widths, then one list of widths per body line.
using Pattern = std::vector<std::vector<int>>;
const std::array<Pattern, 7> kPatterns = {{
    {{27, 83}, {446}, {362}, {287}},
    {{40, 60}, {220}},
    {{32, 90}, {380}, {120}},
    {{50, 70}, {160, 90}},
    {{36, 64}, {300}, {300}, {180}},
    {{28, 96}, {240}},
    {{44, 52}, {410}, {200}},
}};

int patternHeight(const Pattern &pattern)
{
    // Header line 14 px after 6 px, each body line 16 px after 6 px; at least the 30 px avatar.
    const int text = 6 + 14 + int(pattern.size() - 1) * (6 + 16);
    return std::max(30, text) + kBlockGap;
}

} // namespace

MessageSkeleton::MessageSkeleton(int blocks, QWidget *parent)
    : QWidget(parent)
    , m_blocks(blocks)
{
    shuffle();
    m_sweep = new QVariantAnimation(this);
    m_sweep->setStartValue(0.0);
    m_sweep->setEndValue(1.0);
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double progress = value.toDouble();
        if (progress != m_progress) {
            m_progress = progress;
            update();
        }
    });
}

void MessageSkeleton::shuffle()
{
    m_patterns.clear();
    for (int i = 0; i < m_blocks; ++i) {
        m_patterns.append(int(QRandomGenerator::global()->bounded(int(kPatterns.size()))));
    }
    update();
}

int MessageSkeleton::preferredHeight() const
{
    int height = 0;
    for (int pattern : m_patterns) {
        height += patternHeight(kPatterns[pattern]);
    }
    return height;
}

void MessageSkeleton::setVisibleFraction(double fraction)
{
    if (fraction > 0) {
        Q_EMIT meetTop();
    }
    setAnimating(fraction > 0);
}

void MessageSkeleton::setAnimating(bool animating)
{
    if (m_animating == animating) {
        return;
    }
    m_animating = animating;
    if (animating) {
        // A sweep that comes back starts again from the left.
        m_progress = 0;
        m_sweep->setDuration(int(timing::scaled(kSweepPeriod).count()));
        m_sweep->start();
    } else {
        m_sweep->stop();
    }
    update();
}

void MessageSkeleton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QBrush brush(kBar);
    if (m_animating) {
        const qreal w = width();
        const qreal x = -w + 2 * w * m_progress;
        QLinearGradient gradient(QPointF(x - w, 0), QPointF(x + 2 * w, height() / 2.0));
        gradient.setColorAt(0, kBar);
        gradient.setColorAt(0.45, kBar);
        gradient.setColorAt(0.5, kHighlight);
        gradient.setColorAt(0.55, kBar);
        gradient.setColorAt(1, kBar);
        gradient.setSpread(QGradient::PadSpread);
        brush = QBrush(gradient);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.setClipRect(rect());
    int y = 0;
    for (int index : m_patterns) {
        const Pattern &pattern = kPatterns[index];
        p.drawEllipse(QRect(kLeft, y, 30, 30));
        int x = kLeft + 30 + 10;
        int line = y + 6;
        for (int width : pattern.front()) {
            p.drawRoundedRect(QRect(x, line, width, 14), 7, 7);
            x += width + 8;
        }
        line += 14;
        for (size_t body = 1; body < pattern.size(); ++body) {
            line += 6;
            int sum = 0;
            for (int width : pattern[body]) {
                sum += width;
            }
            p.drawRoundedRect(QRect(kLeft + 40, line, sum, 16), 7, 7);
            line += 16;
        }
        y += patternHeight(pattern);
    }
}

} // namespace zeph
