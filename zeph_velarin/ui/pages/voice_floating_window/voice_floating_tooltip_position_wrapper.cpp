#include "ui/pages/voice_floating_window/voice_floating_tooltip_position_wrapper.h"

#include "uikit/accessibility/painted_text.h"
#include "app_theme/app_colors.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/cubit/internet/floating_window_tooltip_cubit.h"
#include "ui/widgets/user/user_data_stream_builder.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zeph {
namespace {

QFont bubbleFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(12);
    return font;
}

} // namespace

VoiceFloatingToolTipPositionWrapper::VoiceFloatingToolTipPositionWrapper(VoiceFloatingContext context,
                                                                         FloatingWindowTooltipCubit *tooltip, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_tooltip(tooltip)
{
    setObjectName(QStringLiteral("VoiceFloatingToolTip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    if (parent != nullptr) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    m_binder = new UserDataStreamBuilder(
        UserId{}, [this](const UserPtr &user) {
            const QString uid = m_tooltip ? m_tooltip->state().currentUid : QString();
            m_name = user != nullptr && user->uid == uid ? user->name : QString();
            update();
        },
        this, m_context.users);
    if (tooltip != nullptr) {
        connect(tooltip, &bloc::BlocBase::stateChanged, this, &VoiceFloatingToolTipPositionWrapper::follow);
    }
    follow();
}

VoiceFloatingToolTipPositionWrapper::~VoiceFloatingToolTipPositionWrapper() = default;

bool VoiceFloatingToolTipPositionWrapper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void VoiceFloatingToolTipPositionWrapper::follow()
{
    const QString uid = m_tooltip ? m_tooltip->state().currentUid : QString();
    UserId id = UserId::fromUid(uid);
    if (m_context.detail) {
        for (const VoiceChannelCardItem &card : m_context.detail->state().personAndLevel) {
            if (card.person == uid) {
                id = card.userId(); // robots are looked up by their kind
                break;
            }
        }
    }
    if (!(m_binder->userId() == id)) {
        m_name.clear();
        m_binder->setUserId(id);
        const UserPtr &user = m_binder->user();
        if (user != nullptr && user->uid == uid) {
            m_name = user->name;
        }
    }
    raise();
    update();
}

QString VoiceFloatingToolTipPositionWrapper::shownName() const
{
    return m_tooltip && m_tooltip->state().visible ? m_name : QString();
}

QRect VoiceFloatingToolTipPositionWrapper::bubble() const
{
    const QString name = shownName();
    if (name.isEmpty()) {
        return {};
    }
    const QFontMetricsF metrics(bubbleFont(font()));
    const int maxWidth = std::max(0, width() - 2 * kMargin);
    const int w = std::min(maxWidth, int(std::ceil(metrics.horizontalAdvance(name))) + 16);
    const int h = int(std::ceil(metrics.height())) + 8;
    // The anchor is in window coordinates; this layer may sit anywhere in the window.
    const QPoint anchor = mapFrom(window(), m_tooltip->state().offset);
    int x = anchor.x() - w / 2;
    int y = anchor.y() - kGap - h;
    x = std::clamp(x, kMargin, std::max(kMargin, width() - kMargin - w));
    y = std::clamp(y, kMargin, std::max(kMargin, height() - kMargin - h));
    return {x, y, w, h};
}

void VoiceFloatingToolTipPositionWrapper::paintEvent(QPaintEvent *)
{
    const QRect box = bubble();
    if (box.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::ruleStrong), 1));
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::window));
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(bubbleFont(font()));
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textHighlight));
    const QString text = QFontMetricsF(painter.font()).elidedText(shownName(), Qt::ElideRight, box.width() - 16);
    painter.drawText(box.adjusted(8, 0, -8, 0), Qt::AlignCenter, text);
    ui::accessibility::notePaintedText(painter, text);
}

} // namespace zeph
