#pragma once

#include "keyboard_event/key_event.h"

#include <QList>
#include <QString>

namespace keyboard_event {

/// The virtual-key codes held down as the hook saw them, in the order they went down.
class KeyBoardState {
public:
    [[nodiscard]] const QList<int> &keys() const { return m_keys; }
    [[nodiscard]] bool contains(int code) const { return m_keys.contains(code); }

    /// A press adds its key (once), a release removes it.
    void update(const KeyEvent &event);
    void clear() { m_keys.clear(); }

    /// "[LCTRL,A]" with the key-name table; "{162, 65}" before it is loaded.
    [[nodiscard]] QString toString() const;

private:
    QList<int> m_keys;
};

} // namespace keyboard_event
