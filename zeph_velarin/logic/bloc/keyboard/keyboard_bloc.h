#pragma once

#include "bloc/bloc.h"
#include "uikit/inputs/caps_lock_source.h"

#include <QPointer>

#include <memory>
#include <variant>

namespace zeph {

/// Whether Caps Lock is on.
struct KeyboardState {
    bool capsLock = false;
    [[nodiscard]] KeyboardState copyWith(std::optional<bool> on) const { return {on.value_or(capsLock)}; }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const KeyboardState &, const KeyboardState &) = default;
};

struct KeyboardChanged {
    friend bool operator==(const KeyboardChanged &, const KeyboardChanged &) = default;
};
using KeyboardEvent = std::variant<KeyboardChanged>;

/// The caps-lock state of a window and the windows below it: read from the platform's source at
/// creation, after every key event of the application and on the source's own change signal.
/// Key events go on to their receivers untouched.
class KeyboardBloc final : public bloc::Bloc<KeyboardEvent, KeyboardState> {
public:
    /// Without a source the platform's is used.
    explicit KeyboardBloc(std::unique_ptr<ui::CapsLockSource> source = {}, QObject *parent = nullptr);
    ~KeyboardBloc() override;

    /// A source that follows this holder's state, for the password inputs.
    [[nodiscard]] ui::CapsLockSource *capsLockSource() const;
    [[nodiscard]] bool filterInstalled() const { return !m_filter.isNull(); }

protected:
    void cancelRunning() override;
    void afterChange(const KeyboardState &state) override;

private:
    class KeyFilter;
    class StateView;

    std::unique_ptr<ui::CapsLockSource> m_source;
    std::unique_ptr<StateView> m_view;
    QPointer<QObject> m_filter; // the key filter, gone after close
};

} // namespace zeph
