#pragma once

#include <QDateTime>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

class MyAreasBloc;
class NavBloc;
class NavScrollController;

/// The white marker at the window's left edge beside the selected nav entry, and the two masks
/// that hide it while the selected area's icon is scrolled out of the strip. It lies over the
/// window's left 12 px (a child of the window, so it is not clipped by the nav bar) and lets
/// the pointer through.
class NavSlider final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMove = 300;

    NavSlider(NavBloc &nav, MyAreasBloc &myAreas, NavScrollController &controller, QWidget *window);

    /// Where the marker is heading (its final top for the current state).
    [[nodiscard]] qreal targetTop() const { return m_target; }
    /// Where the marker is drawn now.
    [[nodiscard]] qreal currentTop() const { return m_top; }
    [[nodiscard]] bool masksShown() const { return m_masks; }
    [[nodiscard]] bool isMoving() const { return m_animation->state() == QAbstractAnimation::Running; }
    /// Places the marker again (done on every trigger; public for the window's size changes).
    void place();
    /// The window x of its 12 px column (the nav bar's left less 12).
    void setLeft(int x);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<NavBloc> m_nav;
    QPointer<MyAreasBloc> m_myAreas;
    NavScrollController &m_controller;
    bool m_oldIsChat = false;
    bool m_oldIsDiscovery = false;
    QString m_oldAreaId;
    QString m_oldIds;
    qint64 m_navChangedAt;
    qreal m_target = 0;
    qreal m_top = -1000;
    bool m_masks = false;
    int m_left = 0;
    QVariantAnimation *m_animation;
};

} // namespace zeph
