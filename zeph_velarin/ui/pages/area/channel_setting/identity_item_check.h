#pragma once

#include "data/models/area_role.h"
#include "data/models/identity_type.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace ui {
class CustomerSwitch;
class FixedIcon;
}

namespace zeph {

/// One role row of the channel settings: the area role's badge and name for the level, and at
/// the right a switch while editable, a check mark for a role with access otherwise, or nothing.
/// A level no role of the area has shows no badge and an empty name.
class IdentityItemCheck final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        bool editable = false;
        bool hasAccess = false;
        IdentityType identity = IdentityType::unknown;
        std::function<void(bool)> onAccessChanged;
        /// The area's roles (`AreaState::roles`).
        QList<AreaRole> roles;
        int width = 566;
    };
    static constexpr int kHeight = 44;

    explicit IdentityItemCheck(Props props, QWidget *parent = nullptr);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] QString roleName() const { return m_name; }
    [[nodiscard]] bool hasBadge() const { return m_badge != nullptr; }
    [[nodiscard]] ui::CustomerSwitch *toggle() const { return m_switch; }
    [[nodiscard]] bool marked() const { return m_mark != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Props m_props;
    QString m_name;
    QWidget *m_badge = nullptr;
    ui::CustomerSwitch *m_switch = nullptr;
    ui::FixedIcon *m_mark = nullptr;
};

/// The mute rows of the base-info page: senior admin, admin, guest and tourist (never the owner),
/// each an `IdentityItemCheck` over `levels`; a switch change reports the new list.
class AreaGroupSwitch final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QList<int> levels;
        bool editable = false;
        QList<AreaRole> roles;
        std::function<void(const QList<int> &)> onChanged;
    };
    explicit AreaGroupSwitch(Props props, QWidget *parent = nullptr);
    [[nodiscard]] QList<IdentityItemCheck *> rows() const { return m_rows; }
    /// The list after switching `level` on or off: a copy with it appended (unless present) or
    /// removed (when present).
    [[nodiscard]] static QList<int> switched(const QList<int> &levels, int level, bool on);

private:
    QList<IdentityItemCheck *> m_rows;
};

} // namespace zeph
