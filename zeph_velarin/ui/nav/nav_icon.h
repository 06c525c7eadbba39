#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QString>
#include <QWidget>

namespace ui {
class TooltipWrapper;
}

namespace zeph {

class ImRepository;

enum class NavIconTypes { discovery, people, more };

/// One nav button: the kind's icon at 46 px, its tooltip 10 px to the right, the selected look,
/// and a red dot over the top right corner when asked.
class NavIcon final : public ui::InteractiveView {
    Q_OBJECT

public:
    static constexpr int kSize = 46;

    explicit NavIcon(NavIconTypes type, QWidget *parent = nullptr);

    [[nodiscard]] NavIconTypes type() const { return m_type; }
    [[nodiscard]] static QString tooltipText(NavIconTypes type);
    [[nodiscard]] static QString iconPath(NavIconTypes type);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] bool hasDot() const { return m_dot; }
    void setSelected(bool selected);
    void setDot(bool dot);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override { Q_EMIT clicked(); }

private:
    NavIconTypes m_type;
    bool m_selected = false;
    bool m_dot = false;
};

/// The application's logo, which doubles as a handle that moves the native window. Greyed
/// while `connected` is false.
class NavBanner final : public QWidget {
    Q_OBJECT

public:
    enum class Type { defaultType, voiceFloatingType };
    explicit NavBanner(Type type = Type::defaultType, QWidget *parent = nullptr);

    [[nodiscard]] bool connected() const { return m_connected; }
    void setConnected(bool connected);
    /// Follows the messaging engine's connection through `im` when the developer switch asks for it.
    void followEngineWhenSwitched(ImRepository &im);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_connected = true;
};

} // namespace zeph
