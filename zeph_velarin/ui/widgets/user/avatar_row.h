#pragma once

#include "ui/widgets/user/user_source.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace zeph {

class ImageSource;

struct AvatarRowProps {
    QStringList userIds;
    std::function<void(QPointF windowPos, const UserPtr &user)> onTapUp;
    std::function<void(QPointF windowPos, const UserPtr &user)> onSecondaryTapUp;
    std::function<qreal(int index)> leftOffset;
    qreal avatarSize = 20;
    qreal ringWidth = 1.4;
    std::function<QWidget *()> endView;
    bool showEnd = false;
    qreal width = 187.8;
    qreal endStep = 15;
};

/// Up to eleven overlapping avatars of persons followed live, with an end marker for the rest.
class AvatarRow final : public QWidget {
    Q_OBJECT
public:
    explicit AvatarRow(AvatarRowProps props, QWidget *parent, UserSource &users,
                       ImageSource &images);
    static constexpr int kMaxShown = 11;
    /// The "+N" marker of the voice channel rows: N = members minus 10.
    [[nodiscard]] static QWidget *plusEnd(int members);
    [[nodiscard]] const QList<QWidget *> &cells() const { return m_cells; }

private:
    AvatarRowProps m_props;
    QList<QWidget *> m_cells;
};

} // namespace zeph
