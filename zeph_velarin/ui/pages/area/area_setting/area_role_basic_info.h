#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
class FixedText;
} // namespace ui

namespace zeph {

class AreaBloc;
class CurrentUserSource;

/// The "基本信息" tab of a role: "身份名称" and the role's name; for the area's owner also the
/// rename button, "更改名称" for a member and "认证公民更改名称" (which offers membership)
/// for anyone else.
class AreaRoleBasicInfo final : public QWidget {
    Q_OBJECT
public:
    /// Opens the membership offer over the window of `context`.
    using OfferMembership = std::function<void(QWidget *context)>;
    /// `user`: may be null (not a member); `offerMembership`: what the rename does for a non-member
    /// (none: nothing).
    AreaRoleBasicInfo(AreaBloc &area, QString roleId, QPointer<CurrentUserSource> user, OfferMembership offerMembership = {},
                      QWidget *parent = nullptr);
    [[nodiscard]] ui::FixedText *nameText() const { return m_name; }
    /// The rename button; null for anyone but the owner.
    [[nodiscard]] ui::BoxedText *renameButton() const { return m_rename; }
    [[nodiscard]] const QString &roleId() const { return m_roleId; }

private:
    void render();
    void renameTapped();
    QPointer<AreaBloc> m_area;
    QString m_roleId;
    QPointer<CurrentUserSource> m_user;
    OfferMembership m_offerMembership;
    bool m_isAreaOwner = false;
    ui::FixedText *m_name = nullptr;
    ui::BoxedText *m_rename = nullptr;
};

} // namespace zeph
