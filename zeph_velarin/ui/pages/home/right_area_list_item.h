#pragma once

#include "logic/bloc/my_areas_code/area_visited_item.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/home/create_area_look.h"

#include <QPointer>

namespace zeph {

class ImageSource;
class MyAreasBloc;

/// One area found by its code: its avatar and name (two lines at most). A press enters and
/// joins it through the joined-areas holder.
class RightAreaListItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    /// `images`: where the area's picture comes from.
    RightAreaListItem(AreaVisitedItemPtr area, MyAreasBloc *myAreas, ImageSource &images, CreateAreaLook look = {},
                      QWidget *parent = nullptr);
    [[nodiscard]] const AreaVisitedItemPtr &area() const { return m_area; }
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QSize sizeHint() const override { return {300, 56}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapDown(const QPoint &) override { update(); }
    void tapped(const QPoint &) override;
    void pointerEntered() override { update(); }
    void pointerExited() override { update(); }

private:
    AreaVisitedItemPtr m_area;
    QPointer<MyAreasBloc> m_myAreas;
    CreateAreaLook m_look;
};

} // namespace zeph
