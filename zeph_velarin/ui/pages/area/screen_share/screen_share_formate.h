#pragma once

#include <QWidget>

namespace zeph {

class ScreenShareBloc;
class ScreenShareSelect;

/// The picker's format section: the resolution and the frame-rate pickers side by side on a
/// white panel.
class ScreenShareFormate final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 122;

    explicit ScreenShareFormate(ScreenShareBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ScreenShareSelect *dimensions() const { return m_dimensions; }
    [[nodiscard]] ScreenShareSelect *frameRate() const { return m_frameRate; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenShareSelect *m_dimensions;
    ScreenShareSelect *m_frameRate;
};

} // namespace zeph
