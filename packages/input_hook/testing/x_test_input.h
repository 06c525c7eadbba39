#pragma once

#include <QString>

typedef struct _XDisplay Display;

namespace input_hook::testing {

/// Injects key and button presses into an X server through XTest, as a person at that
/// server's keyboard would make them.
class XTestInput {
public:
    explicit XTestInput(const QString &displayName);
    ~XTestInput();
    XTestInput(const XTestInput &) = delete;
    XTestInput &operator=(const XTestInput &) = delete;

    [[nodiscard]] bool isOpen() const { return m_display != nullptr; }

    /// `linuxKey` as the kernel numbers keys (F2 is 60, left Ctrl 29, A 30).
    void key(int linuxKey, bool press);
    /// X button numbers (1 left, 2 middle, 3 right, 4/5 wheel, 8/9 extra buttons).
    void button(int button, bool press);
    void moveTo(int x, int y);

private:
    Display *m_display = nullptr;
};

} // namespace input_hook::testing
