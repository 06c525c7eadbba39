#include "logic/bloc/keyboard/keyboard_bloc.h"

#include <QCoreApplication>
#include <QEvent>

namespace zeph {

QString KeyboardState::toString() const
{
    return QStringLiteral("KeyboardState(capsLock: %1)").arg(capsLock ? QStringLiteral("true") : QStringLiteral("false"));
}

/// Sees every key event of the application and lets it pass.
class KeyboardBloc::KeyFilter final : public QObject {
public:
    explicit KeyFilter(KeyboardBloc *owner) : m_owner(owner) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) && m_owner
            && !m_owner->isClosed()) {
            m_owner->add(KeyboardChanged{});
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<KeyboardBloc> m_owner;
};

class KeyboardBloc::StateView final : public ui::CapsLockSource {
public:
    using ui::CapsLockSource::CapsLockSource;
    [[nodiscard]] bool capsLockOn() const override { return m_on; }
    void set(bool on)
    {
        if (on != m_on) {
            m_on = on;
            emit changed(on);
        }
    }

private:
    bool m_on = false;
};

KeyboardBloc::KeyboardBloc(std::unique_ptr<ui::CapsLockSource> source, QObject *parent)
    : Bloc(KeyboardState{}, parent)
    , m_source(source ? std::move(source) : ui::CapsLockSource::createPlatformSource())
    , m_view(std::make_unique<StateView>())
{
    on<KeyboardChanged>([this](KeyboardChanged, Emitter out) {
        const bool on = m_source->capsLockOn();
        if (on != state().capsLock) {
            out(state().copyWith(on));
        }
    });
    QObject::connect(m_source.get(), &ui::CapsLockSource::changed, this, [this] {
        if (!isClosed()) {
            add(KeyboardChanged{});
        }
    });
    if (QCoreApplication *application = QCoreApplication::instance()) {
        m_filter = new KeyFilter(this);
        application->installEventFilter(m_filter);
    }
    add(KeyboardChanged{});
}

ui::CapsLockSource *KeyboardBloc::capsLockSource() const
{
    return m_view.get();
}

KeyboardBloc::~KeyboardBloc()
{
    delete m_filter.data();
}

void KeyboardBloc::cancelRunning()
{
    // Closing removes the key handler; deleting the filter also uninstalls it.
    delete m_filter.data();
    Bloc::cancelRunning();
}

void KeyboardBloc::afterChange(const KeyboardState &state)
{
    Bloc::afterChange(state);
    m_view->set(state.capsLock);
}

} // namespace zeph
