#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>

namespace zeph {

class AppWindowService;

/// The video layer in the voice channel view: a 16:9 box whose width follows the main window's
/// (398 to 504, animated over 100 ms), its corners cut to 12 unless the border switch is set.
class LayerSizer final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowest = 398;
    static constexpr int kWidest = 504;
    static constexpr int kRadius = 12;
    static constexpr std::chrono::milliseconds kResize{100};

    LayerSizer(QWidget *layer, AppWindowService *window, bool rounded, QWidget *parent = nullptr);

    /// The video width for a main window `windowWidth` wide.
    [[nodiscard]] static int widthFor(int windowWidth);
    /// The width aimed at (the animation may still run towards it).
    [[nodiscard]] int targetWidth() const { return m_width; }
    [[nodiscard]] bool isRounded() const { return m_rounded; }
    /// Reads the window's width and animates to its video width when that differs.
    void updateWidth();

Q_SIGNALS:
    void sizeChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWidth(int width);

    QWidget *m_layer;
    QPointer<AppWindowService> m_window;
    bool m_rounded;
    int m_width = kWidest;
    QVariantAnimation m_animation;
};

} // namespace zeph
