#include "select/context_menu_item_row.h"

#include "uikit/boxed_rows/boxed_icon.h"
#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

using app_theme::AppColors;

namespace select_ui {

namespace {

constexpr qreal kMinRowWidth = 50;
constexpr int kPrefixGap = 4;

// Where the pointer last moved in any window, seen before the views get their enter and leave
// events, so a row can tell which way the pointer left it.
class PointerTracker : public QObject {
public:
    static PointerTracker &instance()
    {
        static auto *tracker = new PointerTracker(qApp);
        return *tracker;
    }
    [[nodiscard]] qreal lastX() const { return m_lastX; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
            m_lastX = static_cast<QMouseEvent *>(event)->globalPosition().x();
        }
        return false;
    }

private:
    explicit PointerTracker(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
    qreal m_lastX = 0;
};

void makeTransparent(QWidget *view, bool transparent)
{
    if (view != nullptr) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    }
}

} // namespace

ContextMenuItemRow::ContextMenuItemRow(ContextMenuAction entry, bool light, qreal minHeight, qreal maxWidth,
                                       ContextMenuRowCallbacks callbacks, QWidget *parent)
    : QWidget(parent), m_entry(std::move(entry)), m_light(light), m_minHeight(minHeight), m_maxWidth(maxWidth),
      m_callbacks(std::move(callbacks))
{
    PointerTracker::instance();
    if (!m_entry.isDivider) {
        setMouseTracking(true);
        if (m_entry.hoverable) {
            setCursor(Qt::PointingHandCursor);
        }
        if (m_entry.anchorLink) {
            m_entry.anchorLink->target = this;
        }
        if (m_entry.onDeleted) {
            const auto onDeleted = m_entry.onDeleted;
            m_dismiss = new ui::BoxedIcon(ui::BoxedIconProps{.tooltipOffset = QPointF(0, -5),
                                                             .source = QStringLiteral("assets/vectors/Dismiss.svg"),
                                                             .size = 8,
                                                             .colorType = ui::IconColorType::normal,
                                                             .onTap = onDeleted},
                                          this);
        }
    }
    rebuild();
}

QMargins ContextMenuItemRow::outerSpace() const
{
    return m_light && !m_entry.isDivider ? QMargins(6, 2, 6, 2) : QMargins();
}

void ContextMenuItemRow::setState(bool hovering, bool pressing)
{
    if (hovering == m_hovering && pressing == m_pressing) {
        return;
    }
    m_hovering = hovering;
    m_pressing = pressing;
    rebuild();
}

void ContextMenuItemRow::rebuild()
{
    // The old views may be delivering the very event that changed the state: retire them later.
    for (QWidget *old : {m_prefix, m_middle, m_suffix}) {
        if (old != nullptr) {
            old->hide();
            old->deleteLater();
        }
    }
    m_prefix = m_middle = m_suffix = nullptr;
    const auto make = [this](const ViewBuilder &builder) -> QWidget * {
        if (!builder) {
            return nullptr;
        }
        QWidget *view = builder(this);
        if (view != nullptr) {
            makeTransparent(view, m_entry.ignoring || m_entry.isDivider);
            view->show();
        }
        return view;
    };
    if (m_entry.isDivider) {
        m_middle = make(m_entry.content);
        layoutViews();
        update();
        return;
    }
    m_prefix = make(m_entry.prefix);
    if (m_pressing) {
        m_middle = make(m_entry.pressContent ? m_entry.pressContent : m_entry.content);
        if (m_entry.suffix) {
            m_suffix = make(m_entry.pressingSuffix ? m_entry.pressingSuffix : m_entry.suffix);
        }
    } else {
        const bool raised = m_hovering || m_entry.isSelected;
        m_middle = make(raised && m_entry.hoverContent ? m_entry.hoverContent : m_entry.content);
        m_suffix = make(m_entry.suffix);
    }
    layoutViews();
    update();
}

void ContextMenuItemRow::layoutViews()
{
    if (m_entry.isDivider) {
        if (m_middle != nullptr) {
            m_middle->setGeometry(rect());
        }
        return;
    }
    const QRect inner = rect().marginsRemoved(outerSpace()).marginsRemoved(m_entry.insets);
    int left = inner.left();
    int right = inner.right() + 1;
    const auto place = [&](QWidget *view, bool atRight) {
        if (view == nullptr) {
            return;
        }
        const QSize hint = view->sizeHint();
        const int h = qMin(hint.height(), inner.height());
        const int y = inner.top() + (inner.height() - h) / 2;
        if (atRight) {
            right -= hint.width();
            view->setGeometry(right, y, hint.width(), h);
        } else {
            view->setGeometry(left, y, qMin(hint.width(), qMax(0, right - left)), h);
            left += hint.width();
        }
    };
    place(m_dismiss, true);
    place(m_suffix, true);
    if (m_prefix != nullptr) {
        place(m_prefix, false);
        left += kPrefixGap;
    }
    place(m_middle, false);
}

QSize ContextMenuItemRow::sizeHint() const
{
    if (m_entry.isDivider) {
        return QSize(kMinRowWidth, m_middle != nullptr ? m_middle->sizeHint().height() : 0);
    }
    int width = m_entry.insets.left() + m_entry.insets.right();
    int height = 0;
    for (QWidget *view : {m_prefix, m_middle, m_suffix, static_cast<QWidget *>(m_dismiss)}) {
        if (view != nullptr) {
            width += view->sizeHint().width();
            height = qMax(height, view->sizeHint().height());
        }
    }
    if (m_prefix != nullptr) {
        width += kPrefixGap;
    }
    const QMargins outer = outerSpace();
    width = qBound(static_cast<int>(kMinRowWidth), width + outer.left() + outer.right(), static_cast<int>(m_maxWidth));
    height = qMax(height + outer.top() + outer.bottom(), qCeil(m_minHeight));
    return QSize(width, height);
}

QColor ContextMenuItemRow::backgroundColor() const
{
    if (m_entry.isDivider) {
        return Qt::transparent;
    }
    if (m_entry.hoverable && m_hovering) {
        return m_entry.hoverColor;
    }
    if (m_entry.hoverable && m_pressing) {
        return m_entry.pressColor;
    }
    if (m_entry.isSelected) {
        return QColor::fromRgba(m_light ? AppColors::lightPressVeil : AppColors::rule);
    }
    return Qt::transparent;
}

void ContextMenuItemRow::paintEvent(QPaintEvent *)
{
    const QColor background = backgroundColor();
    if (background.alpha() == 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).marginsRemoved(outerSpace().toMarginsF());
    if (m_light) {
        QPainterPath path;
        path.addRoundedRect(box, 10, 10);
        painter.fillPath(path, background);
    } else {
        painter.fillRect(box, background);
    }
}

void ContextMenuItemRow::enterEvent(QEnterEvent *event)
{
    // Only a pointer that moves lights a row: a menu opening under the resting pointer gets an
    // enter too, and its first entry must not look chosen.
    m_lastPointerX = event->globalPosition().x();
}

void ContextMenuItemRow::mouseMoveEvent(QMouseEvent *event)
{
    m_lastPointerX = event->globalPosition().x();
    if (!m_entry.isDivider && m_callbacks.onHover) {
        m_callbacks.onHover(this, m_entry);
    }
}

void ContextMenuItemRow::leaveEvent(QEvent *)
{
    m_pressArmed = false;
    if (!m_entry.isDivider && m_callbacks.onExit) {
        m_callbacks.onExit(m_entry, PointerTracker::instance().lastX() - m_lastPointerX);
    }
}

void ContextMenuItemRow::mousePressEvent(QMouseEvent *event)
{
    if (m_entry.isDivider || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressArmed = true;
    if (m_callbacks.onTapDown) {
        m_callbacks.onTapDown(m_entry);
    }
}

void ContextMenuItemRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressArmed || event->button() != Qt::LeftButton) {
        return;
    }
    m_pressArmed = false;
    if (rect().contains(event->position().toPoint()) && m_callbacks.onTapUp) {
        const auto callbacks = m_callbacks;
        const auto entry = m_entry;
        callbacks.onTapUp(entry, event->position().toPoint());
    }
}

void ContextMenuItemRow::resizeEvent(QResizeEvent *)
{
    layoutViews();
}

ContextMenuItemList::ContextMenuItemList(QList<ContextMenuItemRow *> rows, Limits limits, bool light, QWidget *parent)
    : QWidget(parent), m_rows(std::move(rows)), m_limits(limits), m_light(light)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The panel paints the background; the scroll area and its column stay transparent.
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The panels' own thin bar: without a sheet a long list (the role filter's) shows the style's
    // wide light bar.
    app_theme::ScrollBarTheme bar = app_theme::ScrollBarTheme::panel();
    if (m_light) {
        bar.thumbColor = QColor::fromRgba(AppColors::lightTextSecondary);
    }
    m_scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(bar));
    m_column = new QWidget;
    m_column->setAutoFillBackground(false);
    for (auto *row : std::as_const(m_rows)) {
        row->setParent(m_column);
        row->show();
    }
    m_scroll->setWidget(m_column);
    m_column->setAutoFillBackground(false); // setWidget turns it on
    m_scroll->setWidgetResizable(false);
    resize(sizeHint());
}

qreal ContextMenuItemList::contentHeight() const
{
    qreal height = 0;
    for (const auto *row : m_rows) {
        height += row->sizeHint().height();
    }
    return height + 2 * padding();
}

qreal ContextMenuItemList::contentWidth() const
{
    qreal width = 0;
    for (const auto *row : m_rows) {
        width = qMax<qreal>(width, row->sizeHint().width());
    }
    width = qMax(width, m_limits.minWidth);
    if (m_limits.maxWidth) {
        width = qMin(width, *m_limits.maxWidth);
    }
    return width;
}

QSize ContextMenuItemList::sizeHint() const
{
    qreal height = qMax(contentHeight(), m_limits.minHeight);
    if (m_limits.maxHeight) {
        height = qMin(height, *m_limits.maxHeight);
    }
    return QSize(qCeil(contentWidth()), qCeil(height));
}

qreal ContextMenuItemList::rowOffset(const ContextMenuItemRow *row) const
{
    qreal offset = padding();
    for (const auto *each : m_rows) {
        if (each == row) {
            return offset - m_scroll->verticalScrollBar()->value();
        }
        offset += each->sizeHint().height();
    }
    return offset;
}

void ContextMenuItemList::resizeEvent(QResizeEvent *)
{
    m_scroll->setGeometry(rect());
    const bool scrolls = contentHeight() > height();
    const int barWidth = scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    const int columnWidth = qMax(0, width() - barWidth);
    int y = qRound(padding());
    for (auto *row : std::as_const(m_rows)) {
        const int h = row->sizeHint().height();
        row->setGeometry(0, y, columnWidth, h);
        y += h;
    }
    m_column->resize(columnWidth, y + qRound(padding()));
}

void ContextMenuItemList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(m_light ? AppColors::textHighlight : AppColors::panel));
}

} // namespace select_ui
