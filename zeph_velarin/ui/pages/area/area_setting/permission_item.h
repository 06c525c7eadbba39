#pragma once

#include "logic/bloc/permission/permission_state.h"

#include <QWidget>

#include <functional>

namespace ui {
class CustomerSwitch;
}

namespace zeph {

/// One privilege row: the name with, at the right, a switch while editing or a check mark for
/// an active privilege while not; the note below it. The row paints its texts and mark itself
/// (a list holds many rows); only the switch is a widget of its own.
class PermissionItem final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString name;
        QString note;
        AuthorityItemStatus status = AuthorityItemStatus::display;
        bool active = false;
        QString id;
        int width = 566;
        int inset = 10;
        std::function<void(bool)> onChanged;
    };
    static constexpr int kHeight = 7 + 26 + 8 + 20 + 7;

    explicit PermissionItem(Props props, QWidget *parent = nullptr);
    /// Takes new props; the row keeps its widgets.
    void setProps(Props props);
    [[nodiscard]] const Props &props() const { return m_props; }
    /// The switch while editing, else null.
    [[nodiscard]] ui::CustomerSwitch *toggle() const;
    /// Whether the check mark shows.
    [[nodiscard]] bool marked() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void apply();
    Props m_props;
    ui::CustomerSwitch *m_switch = nullptr;
};

} // namespace zeph
