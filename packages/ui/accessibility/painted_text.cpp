#include "ui/accessibility/painted_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace ui::accessibility {

namespace {

constexpr const char *kTextsProperty = "_ui_painted_texts";

bool s_recording = false;

// A widget's painted texts describe its last paint: each paint starts the list again.
class PaintWatcher final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            !watched->property(kTextsProperty).isNull()) {
            watched->setProperty(kTextsProperty, QVariant());
        }
        return false;
    }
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

    [[nodiscard]] QAccessible::Role role() const override
    {
        if (isButton()) {
            return QAccessible::Button;
        }
        return widget()->property(kTextsProperty).isNull() ? QAccessible::Client : QAccessible::StaticText;
    }

private:
    [[nodiscard]] bool isButton() const { return widget()->inherits("ui::InteractiveView"); }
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
    QPaintDevice *device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Widget) {
        return;
    }
    auto *widget = static_cast<QWidget *>(device);
    QStringList texts = widget->property(kTextsProperty).toStringList();
    if (!texts.contains(text)) {
        texts.append(text);
        widget->setProperty(kTextsProperty, texts);
    }
}

bool isRecording() { return s_recording; }

} // namespace ui::accessibility
