#pragma once

#include "data/models/user.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class TooltipWrapper;
}

namespace zeph {

class CacheImage;
class ImageSource;

/// One badge of a sender in a message header: its picture from the badge image cache in a
/// 20 × 20 box, with the badge name as a tip below it. A badge of unknown type shows nothing
/// and takes no space; an empty name gives no tip.
class MessageUserBadge final : public QWidget {
    Q_OBJECT
public:
    explicit MessageUserBadge(UserBadge badge, QWidget *parent, ImageSource &images);

    void setBadge(UserBadge badge);
    [[nodiscard]] const UserBadge &badge() const { return m_badge; }
    [[nodiscard]] CacheImage *image() const { return m_image; }
    [[nodiscard]] ui::TooltipWrapper *tooltip() const { return m_tooltip; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static bool takesSpace(const UserBadge &badge) { return badge.type != UserBadgeType::unknown; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply();
    UserBadge m_badge;
    ImageSource &m_images;
    CacheImage *m_image = nullptr;
    ui::TooltipWrapper *m_tooltip = nullptr;
};

} // namespace zeph
