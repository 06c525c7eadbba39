#pragma once

#include "etc/network/network_records.h"

#include <QColor>
#include <QWidget>

namespace zeph {

/// The rounded double frame around the strip's controls; its colour shows the connection: grey
/// out of a voice channel, blue for a good (or unknown) delay, orange over 100 ms, red over
/// 300 ms, lighter while hovered and darker while pressed.
class MixerBorder final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 36;

    struct Looks {
        NetworkDelayState delay = NetworkDelayState::unknown;
        bool hovering = false;
        bool pressed = false;
        bool voiceEntered = false;
        friend bool operator==(const Looks &, const Looks &) = default;
    };

    explicit MixerBorder(QWidget *row, QWidget *parent = nullptr);

    void setLooks(Looks looks);
    [[nodiscard]] const Looks &looks() const { return m_looks; }
    [[nodiscard]] QColor frameColor() const { return colorFor(m_looks); }
    [[nodiscard]] static QColor colorFor(const Looks &looks);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Looks m_looks;
};

} // namespace zeph
