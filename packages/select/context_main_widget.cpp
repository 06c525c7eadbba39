#include "select/context_main_widget.h"

#include "select/context_menu_action_list.h"
#include "timing/durations.h"
#include "uikit/overlay/escape_closer.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"

#include <QEasingCurve>
#include <QEvent>

namespace select_ui {

namespace {

// Starts fast and almost linear, ends slowly.
QEasingCurve fastLinearToSlowEaseIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.18, 1.0), QPointF(0.04, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

ContextMainWidget::ContextMainWidget(ContextMenuMixin *mixin, QWidget *window)
    : QWidget(nullptr), m_mixin(mixin), m_window(window), m_link(mixin->options().link)
{
    setObjectName(QStringLiteral("context_menu_first_level"));
    m_filter = mixin->options().filterL1;
    if (!m_filter) {
        m_filter = new ValueNotifier<QString>(QString(), this);
    }
    m_effect = new ScaleEffect(this);
    setGraphicsEffect(m_effect);
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(static_cast<int>(timing::scaled(std::chrono::milliseconds(200)).count()));
    m_animation->setEasingCurve(fastLinearToSlowEaseIn());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_effect->setScale(value.toReal()); });
    m_animation->start();

    m_outsidePress = new ui::TransparentPointerMaskLayer(window, [mixin = QPointer<ContextMenuMixin>(mixin)] {
        if (mixin) {
            mixin->dismissMenu();
        }
    }, {}, this);

    new ui::EscapeCloser(window, [mixin = QPointer<ContextMenuMixin>(mixin)] {
        if (mixin) {
            mixin->dismissMenu();
        }
    }, this);

    connect(m_filter, &ChangeNotifier::changed, this, &ContextMainWidget::rebuild);
    connect(mixin, &ContextMenuMixin::hoverStateChanged, this, &ContextMainWidget::updateRowStates);
    connect(mixin, &ContextMenuMixin::allActionsChanged, this, [this] {
        setPlacement(m_mixin->computeFirstLevelPlacement());
        rebuild();
    });
    if (m_link) {
        m_link->installEventFilter(this);
    }
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

ContextMainWidget::~ContextMainWidget()
{
    if (m_link) {
        m_link->removeEventFilter(this);
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

void ContextMainWidget::setPlacement(const FirstLevelPlacement &placement)
{
    m_placement = placement;
}

QList<ContextMenuItemRow *> ContextMainWidget::rows() const
{
    return m_list != nullptr ? m_list->rows() : QList<ContextMenuItemRow *>{};
}

void ContextMainWidget::rebuild()
{
    // A tap on a row may have asked for the new list: retire the old rows after their event.
    if (m_list != nullptr) {
        m_list->hide();
        m_list->deleteLater();
        m_list = nullptr;
    }
    const auto &options = m_mixin->options();
    const auto entries = ContextMenuActionList::filtered(m_mixin->allActions(), m_filter ? m_filter->value() : QString());
    if (entries.empty()) {
        resize(0, 0);
        hide();
        return;
    }
    const qreal maxL2Height = options.maxHeight.value_or(ContextMenuMixin::kDefaultSecondLevelHeight);
    QList<ContextMenuItemRow *> rows;
    for (const auto &entry : entries) {
        ContextMenuRowCallbacks callbacks{
            .onHover = [this, maxL2Height](QWidget *row,
                                           const ContextMenuAction &e) { m_mixin->onHoverL1(row, e, maxL2Height); },
            .onExit = [this](const ContextMenuAction &e, qreal dx) { m_mixin->onExitL1(e, dx); },
            .onTapDown = [this](const ContextMenuAction &e) { m_mixin->onTapDown(e); },
            .onTapUp = [this](const ContextMenuAction &e, QPoint p) { m_mixin->onTapUp(e, p); },
        };
        rows.append(new ContextMenuItemRow(entry, options.isLight, entry.height, options.menuWidth, callbacks));
    }
    m_list = new ContextMenuItemList(
        rows, ContextMenuItemList::Limits{.minWidth = options.menuWidth, .maxWidth = options.menuWidth,
                                          .maxHeight = options.maxHeight},
        options.isLight, this);
    m_list->show();
    updateRowStates();
    reposition();
    show();
}

void ContextMainWidget::reposition()
{
    if (m_list == nullptr) {
        return;
    }
    const QSize size = m_list->sizeHint();
    m_list->setGeometry(0, 0, size.width(), size.height());
    qreal left = m_placement.left;
    qreal top = m_placement.top.value_or(m_placement.computedTop);
    if (m_link && m_link->window() == m_window && m_link->isVisible()) {
        const QPointF linkTopLeft = m_link->mapTo(m_window, QPoint(0, 0));
        left = linkTopLeft.x();
        top = m_placement.top ? linkTopLeft.y() + m_link->height() - 4 : linkTopLeft.y() - 4 - size.height();
    } else if (!m_placement.top) {
        top = m_placement.computedTop - size.height();
    }
    setGeometry(qRound(left), qRound(top), size.width(), size.height());
}

void ContextMainWidget::updateRowStates()
{
    const auto state = m_mixin->hoverState();
    for (auto *row : rows()) {
        const bool about = state && state->entry == row->entry().id;
        row->setState(about && state->isHovering, about && state->isPressing);
    }
}

bool ContextMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_link && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        || (watched == m_window && event->type() == QEvent::Resize)) {
        reposition();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace select_ui
