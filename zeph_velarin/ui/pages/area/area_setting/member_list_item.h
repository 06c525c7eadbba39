#pragma once

#include "data/models/member.h"
#include "data/models/user.h"

#include <QCache>
#include <QPixmap>
#include <QSet>
#include <QStyledItemDelegate>

namespace zeph {

class ImageSource;
class UserSource;

/// What one row of the members page shows: the live user record's face and name, the role
/// badge of the member's level and the area's name for that level.
struct MemberInfoDetails {
    User user;
    int level = 2;
    QString roleName;
};

/// Paints one member row (`MemberListItem(uid, level)` of the members page): avatar, name,
/// free space, role badge, role name; the background from hover and press; the name in the
/// membership colours. A row whose user record has not come is left empty and the record is
/// asked for.
class MemberListItem final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 46;

    enum Role { UidRole = Qt::UserRole + 1, LevelRole, RoleNameRole };

    MemberListItem(UserSource &users, ImageSource &images, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The name colour for a member in a state (the membership colours, hover and press).
    [[nodiscard]] static QRgb nameColour(bool vip, bool hovered, bool pressed);

    /// The row pressed now (-1 none); the view sets it.
    void setPressedRow(int row) { m_pressedRow = row; }

Q_SIGNALS:
    void pictureArrived();

private:
    [[nodiscard]] QPixmap avatar(const QString &url, QWidget *context) const;

    UserSource &m_users;
    ImageSource &m_images;
    mutable QCache<QString, QPixmap> m_avatars{200};
    mutable QSet<QString> m_pending;
    int m_pressedRow = -1;
};

} // namespace zeph
