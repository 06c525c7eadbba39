#pragma once

#include "data/models/discover_list_item.h"
#include "uikit/interaction/interactive_view.h"

#include <QPointer>

namespace zeph {

class DiscoverActions;
class ImageSource;

/// One featured area on the discovery page: its carousel picture covering a box of the base size
/// times the scale, corners of 14, the caption of its kind along the bottom; a click enters the
/// area (joining it first).
class DiscoverBanner final : public ui::InteractiveView {
    Q_OBJECT
public:
    DiscoverBanner(DiscoverListItem entry, QSizeF baseSize, qreal scale, DiscoverBannerType type,
                   DiscoverActions *actions, QWidget *parent, ImageSource &images);

    [[nodiscard]] const DiscoverListItem &entry() const { return m_entry; }
    [[nodiscard]] DiscoverBannerType type() const { return m_type; }
    /// The local picture shown ("" while none).
    [[nodiscard]] const QString &picturePath() const { return m_path; }
    [[nodiscard]] QWidget *caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &position) override;

private:
    void showPicture(const QString &path);

    DiscoverListItem m_entry;
    DiscoverBannerType m_type;
    DiscoverActions *m_actions;
    QString m_path;
    QWidget *m_caption = nullptr;
};

} // namespace zeph
