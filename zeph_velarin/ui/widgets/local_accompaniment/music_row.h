#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QString>

#include <functional>

namespace zeph {

struct MusicRowProps {
    QString title;
    /// The leading icon file; none when empty.
    QString icon;
    int width = 180;
    /// No radio mark, no press and no tap.
    bool disabled = false;
    bool checked = false;
    std::function<void()> onTap;
};

/// One drawn source row of the accompaniment menu, 38 high: the optional icon, the title cut
/// with an ellipsis and the radio mark; 10 % white while hovered, 5 % while pressed.
class MusicRow final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    explicit MusicRow(MusicRowProps props, QWidget *parent = nullptr);
    void setProps(MusicRowProps props);
    [[nodiscard]] const MusicRowProps &props() const { return m_props; }
    /// The radio mark drawn, "" for none.
    [[nodiscard]] QString radioSource() const;

protected:
    [[nodiscard]] bool handlesTaps() const override { return !m_props.disabled; }
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MusicRowProps m_props;
};

} // namespace zeph
