#pragma once

#include "ui/nav/nav_slider.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class AreaIconsWrapper;
class ChatDotHolder;
class ImageSource;
class DisturbHolder;
class MainBlocsProvider;
class MyAreasBloc;
class NavBloc;
class NavIcon;
class NavScrollController;


/// The narrow column at the main window's left edge: the discovery and chat buttons, the strip
/// of joined areas, the create button, and the marker beside the selected entry.
class NavBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 46;
    /// What the create button says while no create-or-join dialog is installed.
    static inline const QString kCreateAreaWaiting = QStringLiteral("创建/加入域暂未开放");

    struct Options {
        /// The chat button's dot; none keeps it off.
        QPointer<ChatDotHolder> chatDot;
        QPointer<DisturbHolder> disturb;
        /// Opens the create-or-join area dialog; none: the button says it is not open yet.
        std::function<void()> openCreateArea;
        /// The main window's holder tree, through which the strip's "退出域" leaves an area; none:
        /// the entry is off.
        QPointer<MainBlocsProvider> tree;
    };

    /// `images`: where the areas' pictures come from.
    NavBar(NavBloc &nav, MyAreasBloc &myAreas, ImageSource &images, Options options = {}, QWidget *parent = nullptr);
    ~NavBar() override;

    [[nodiscard]] NavIcon *discoveryButton() const { return m_discovery; }
    [[nodiscard]] NavIcon *chatButton() const { return m_chat; }
    [[nodiscard]] NavIcon *createButton() const { return m_more; }
    [[nodiscard]] AreaIconsWrapper *strip() const { return m_strip; }
    [[nodiscard]] NavScrollController *controller() const { return m_controller; }
    /// Null until the bar is first shown in its window.
    [[nodiscard]] NavSlider *slider() const { return m_slider; }

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    void renderButtons();
    QPointer<NavBloc> m_nav;
    QPointer<MyAreasBloc> m_myAreas;
    Options m_options;
    NavIcon *m_discovery = nullptr;
    NavIcon *m_chat = nullptr;
    NavIcon *m_more = nullptr;
    AreaIconsWrapper *m_strip = nullptr;
    NavScrollController *m_controller = nullptr;
    QPointer<NavSlider> m_slider;
};

} // namespace zeph
