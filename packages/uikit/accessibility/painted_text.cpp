#include "uikit/accessibility/painted_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui::accessibility {

namespace {

constexpr const char *kTextsProperty = "_ui_painted_texts";
constexpr const char *kOutOfSightProperty = "_ui_out_of_sight";

bool s_recording = false;

struct PaintedCellRecord {
    QRectF rect;
    QString name;
    friend bool operator==(const PaintedCellRecord &, const PaintedCellRecord &) = default;
};

// The clickable parts each widget painted, by widget; a widget's entry goes with it.
QHash<const QObject *, QList<PaintedCellRecord>> s_cells;

QWidget *paintedWidget(const QPainter &painter)
{
    QPaintDevice *device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Widget) {
        return nullptr;
    }
    return static_cast<QWidget *>(device);
}

// A widget's painted texts describe its last paint: each paint starts the list again. Its
// painted cells are only forgotten where the paint reaches, since a hover repaints one cell.
class PaintWatcher final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        if (!watched->property(kTextsProperty).isNull()) {
            watched->setProperty(kTextsProperty, QVariant());
        }
        if (auto cells = s_cells.find(watched); cells != s_cells.end()) {
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            cells->removeIf([&area](const PaintedCellRecord &cell) { return cell.rect.intersects(area); });
        }
        return false;
    }
};

// One painted cell as assistive tools see it: a button without an object of its own.
class PaintedCell final : public QAccessibleInterface {
public:
    PaintedCell(QAccessibleInterface *parent, QWidget *widget, PaintedCellRecord cell)
        : m_parent(parent)
        , m_widget(widget)
        , m_cell(std::move(cell))
    {
    }

    [[nodiscard]] bool isValid() const override { return !m_widget.isNull(); }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override { return m_parent->window(); }
    [[nodiscard]] QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    [[nodiscard]] QAccessibleInterface *focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *parent() const override { return m_parent; }
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_cell.name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    [[nodiscard]] QRect rect() const override
    {
        if (m_widget.isNull()) {
            return {};
        }
        const QRect local = m_cell.rect.toAlignedRect();
        return {m_widget->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Button; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        // A cell scrolled out of sight stays recorded until its area is painted again.
        const bool seen = !m_widget.isNull() && m_widget->isVisible()
            && m_widget->visibleRegion().intersects(m_cell.rect.toAlignedRect());
        state.invisible = !seen;
        state.offscreen = !seen;
        return state;
    }

private:
    QAccessibleInterface *m_parent;
    QPointer<QWidget> m_widget;
    PaintedCellRecord m_cell;
};

void startRecording()
{
    if (s_recording || QCoreApplication::instance() == nullptr) {
        return;
    }
    s_recording = true;
    QCoreApplication::instance()->installEventFilter(new PaintWatcher(QCoreApplication::instance()));
    // What was painted before anyone listened is painted again, now recorded.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->update();
        for (QWidget *child : window->findChildren<QWidget *>()) {
            child->update();
        }
    }
}

class ToolkitView final : public QAccessibleWidget {
public:
    explicit ToolkitView(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        if (const QString name = widget()->accessibleName(); !name.isEmpty()) {
            return name;
        }
        if (const QString painted = widget()->property(kTextsProperty).toStringList().join(u' '); !painted.isEmpty()) {
            return painted;
        }
        // An icon button says nothing on the screen; its object name says what it is for.
        return isButton() ? widget()->objectName() : QString();
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->property(kOutOfSightProperty).toBool()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    [[nodiscard]] QAccessible::Role role() const override
    {
        if (isButton()) {
            return QAccessible::Button;
        }
        return widget()->property(kTextsProperty).isNull() ? QAccessible::Client : QAccessible::StaticText;
    }

    ~ToolkitView() override { dropCells(); }

    // Child widgets first, then the cells the view painted.
    [[nodiscard]] int childCount() const override
    {
        syncCells();
        return QAccessibleWidget::childCount() + static_cast<int>(m_cellIds.size());
    }
    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        syncCells();
        const auto cell = static_cast<size_t>(index - widgets);
        return cell < m_cellIds.size() ? QAccessible::accessibleInterface(m_cellIds[cell]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr || child->object() != nullptr) {
            return QAccessibleWidget::indexOfChild(child);
        }
        syncCells();
        for (size_t cell = 0; cell < m_cellIds.size(); ++cell) {
            if (QAccessible::accessibleInterface(m_cellIds[cell]) == child) {
                return QAccessibleWidget::childCount() + static_cast<int>(cell);
            }
        }
        return -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override
    {
        syncCells();
        for (const QAccessible::Id id : m_cellIds) {
            QAccessibleInterface *cell = QAccessible::accessibleInterface(id);
            if (cell != nullptr && !cell->state().invisible && cell->rect().contains(x, y)) {
                return cell;
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    [[nodiscard]] bool isButton() const { return widget()->inherits("ui::InteractiveView"); }

    // The cell interfaces follow the recorded cells; unchanged cells keep their interfaces.
    void syncCells() const
    {
        const QList<PaintedCellRecord> cells = s_cells.value(widget());
        if (cells == m_cells) {
            return;
        }
        dropCells();
        m_cells = cells;
        auto *self = const_cast<ToolkitView *>(this);
        for (const PaintedCellRecord &cell : cells) {
            m_cellIds.push_back(QAccessible::registerAccessibleInterface(new PaintedCell(self, widget(), cell)));
        }
    }
    void dropCells() const
    {
        for (const QAccessible::Id id : m_cellIds) {
            QAccessible::deleteAccessibleInterface(id);
        }
        m_cellIds.clear();
        m_cells.clear();
    }

    mutable QList<PaintedCellRecord> m_cells;
    mutable std::vector<QAccessible::Id> m_cellIds;
};

// Our own widget classes that derive from a plain QWidget or QFrame; Qt's own classes (and ours
// derived from them, like the line edits) keep Qt's interfaces.
bool isToolkitView(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta != nullptr; meta = meta->superClass()) {
        const char *name = meta->className();
        if (name[0] == 'Q' && name[1] != ':') {
            return qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0;
        }
    }
    return false;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType() || className.startsWith(u'Q') || !isToolkitView(object) ||
        qstrcmp(object->metaObject()->className(), className.toLatin1().constData()) != 0) {
        return nullptr;
    }
    startRecording();
    return new ToolkitView(static_cast<QWidget *>(object));
}

class Activation final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active) {
            startRecording();
        }
    }
};

} // namespace

void install()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    QAccessible::installFactory(&factory);
    static Activation activation;
    QAccessible::installActivationObserver(&activation);
    if (QAccessible::isActive()) {
        startRecording();
    }
}

void notePaintedText(const QPainter &painter, const QString &text)
{
    if (!s_recording || text.isEmpty()) {
        return;
    }
    QWidget *widget = paintedWidget(painter);
    if (widget == nullptr) {
        return;
    }
    QStringList texts = widget->property(kTextsProperty).toStringList();
    if (!texts.contains(text)) {
        texts.append(text);
        widget->setProperty(kTextsProperty, texts);
    }
}

void notePaintedCell(const QPainter &painter, const QRectF &rect, const QString &name)
{
    if (!s_recording || name.isEmpty()) {
        return;
    }
    QWidget *widget = paintedWidget(painter);
    if (widget == nullptr) {
        return;
    }
    if (!s_cells.contains(widget)) {
        QObject::connect(widget, &QObject::destroyed, [widget] { s_cells.remove(widget); });
    }
    QList<PaintedCellRecord> &cells = s_cells[widget];
    PaintedCellRecord cell{rect, name};
    if (cells.contains(cell)) {
        return;
    }
    // In reading order whatever order the areas were painted in, so a cell painted again alone
    // keeps its place among the others.
    const auto before = [](const PaintedCellRecord &a, const PaintedCellRecord &b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    };
    cells.insert(std::upper_bound(cells.begin(), cells.end(), cell, before), std::move(cell));
}

void setOutOfSight(QWidget *view, bool outOfSight)
{
    if (view == nullptr || view->property(kOutOfSightProperty).toBool() == outOfSight) {
        return;
    }
    view->setProperty(kOutOfSightProperty, outOfSight ? QVariant(true) : QVariant());
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.invisible = true;
        changed.offscreen = true;
        QAccessibleStateChangeEvent event(view, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool isRecording() { return s_recording; }

} // namespace ui::accessibility
