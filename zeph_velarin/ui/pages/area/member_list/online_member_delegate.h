#pragma once

#include <QCache>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>

namespace zeph {

class ImageSource;
class UserSource;

/// Paints the member list's 46 px rows: a member (30 px avatar, name, "正在玩 …" under it while
/// playing) on a rounded hover background, a heading, or a loading placeholder (also for a
/// member whose user record has not come yet, which it asks for).
class OnlineMemberDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    OnlineMemberDelegate(UserSource &users, ImageSource &images, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    /// A picture this delegate waited for has arrived.
    void pictureArrived();

private:
    void paintMember(QPainter *painter, const QStyleOptionViewItem &option, const QString &uid) const;
    [[nodiscard]] QPixmap avatar(const QString &url, QWidget *context) const;

    UserSource &m_users;
    ImageSource &m_images;
    mutable QCache<QString, QPixmap> m_avatars{200};
    mutable QSet<QString> m_pending;
};

/// The loading placeholder of a row: a 28 px circle and a 162 × 16 bar.
void paintMemberRowLoading(QPainter *painter, const QRect &row);

} // namespace zeph
