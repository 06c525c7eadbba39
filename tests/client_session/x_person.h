#pragma once

#include "input_hook/testing/x_test_input.h"

#include <QPoint>
#include <QString>

#include <initializer_list>

namespace client_session {

/// Kernel key numbers of the keys the drivers press (XTest takes them through input_hook).
namespace keys {
constexpr int escape = 1;
constexpr int backspace = 14;
constexpr int tab = 15;
constexpr int enter = 28;
constexpr int leftCtrl = 29;
constexpr int leftShift = 42;
constexpr int leftAlt = 56;
constexpr int space = 57;
constexpr int end = 107;
constexpr int down = 108;
constexpr int b = 48;
constexpr int a = 30;
constexpr int f2 = 60;
} // namespace keys

/// A person at an X display's keyboard and mouse: clicks, types ASCII text on a US layout and
/// presses key chords, with the short gaps between events a hand leaves.
class XPerson {
public:
    explicit XPerson(const QString &display);

    [[nodiscard]] bool isOpen() const { return m_input.isOpen(); }

    void moveTo(QPoint at);
    void click(QPoint at, int button = 1);
    void doubleClick(QPoint at);
    /// Wheel notches at `at`: negative scrolls up (towards older content), positive down.
    void scroll(QPoint at, int notches);
    /// Types printable ASCII (letters, digits, the US layout's symbols, space); false when the
    /// text holds a character without a key (nothing is typed then).
    bool type(const QString &text);
    /// Presses the keys in order and lets them go in reverse (Ctrl+B is {leftCtrl, b}).
    void chord(std::initializer_list<int> keyNumbers);
    void press(int keyNumber) { chord({keyNumber}); }
    /// Holds a key down until `let` lets it go (a push-to-talk key).
    void hold(int keyNumber) { m_input.key(keyNumber, true); }
    void let(int keyNumber) { m_input.key(keyNumber, false); }

    /// The kernel key number and whether Shift is needed, for a printable ASCII character
    /// (key 0 when it has none).
    [[nodiscard]] static std::pair<int, bool> keyOf(QChar c);

private:
    input_hook::testing::XTestInput m_input;
};

} // namespace client_session
