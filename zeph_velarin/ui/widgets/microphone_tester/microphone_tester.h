#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

namespace zeph {

class MicrophoneTesterBar;

/// The microphone test row, 566 wide: "开始试麦" / "停止测试" and the level bar. The caller feeds
/// the level and the testing flag and is called back to start or stop the test.
class MicrophoneTester final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 566;
    static constexpr int kGap = 18;

    struct Callbacks {
        std::function<void()> start;
        std::function<void()> stop;
    };

    explicit MicrophoneTester(Callbacks callbacks, QWidget *parent = nullptr);

    /// The microphone level, 0 to 1: lights the integer part of 46 x level (none while idle).
    void setLevel(double level);
    void setTesting(bool testing);
    [[nodiscard]] bool isTesting() const { return m_testing; }
    [[nodiscard]] int litCount() const;
    [[nodiscard]] ui::Button *button() const { return m_button; }
    [[nodiscard]] MicrophoneTesterBar *bar() const { return m_bar; }

    /// The lit segments for a level: floor(46 x level), within 0 and 46.
    [[nodiscard]] static int litCountFor(double level);

private:
    void apply();

    Callbacks m_callbacks;
    ui::Button *m_button = nullptr;
    MicrophoneTesterBar *m_bar = nullptr;
    double m_level = 0;
    bool m_testing = false;
};

} // namespace zeph
