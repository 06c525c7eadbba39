#pragma once

#include <QWidget>

namespace ui {
class BoxedIcon;
}

namespace zeph {

class TopMessageBloc;

/// Hides the bar for the channel.
class HideTopMessageBarButton final : public QWidget {
    Q_OBJECT
public:
    explicit HideTopMessageBarButton(TopMessageBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
