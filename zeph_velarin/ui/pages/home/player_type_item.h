#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/pages/home/create_area_look.h"

#include <functional>

namespace zeph {

/// A large pressable card: an icon chosen by the name, the name and one line of description.
class PlayerTypeItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    struct Props {
        QString name;
        QString description;
        /// The template the owner acts on; the card does not read it.
        QString id;
        std::function<void()> onTap;
        qreal height = 72;
        /// 21 above the content instead of 16.
        bool tallerTopGap = false;
        CreateAreaLook look;
    };

    explicit PlayerTypeItem(Props props, QWidget *parent = nullptr);
    [[nodiscard]] const Props &props() const { return m_props; }
    /// The icon of a card name (an exact match), the general create icon for any other.
    [[nodiscard]] static QString iconFor(const QString &name);
    [[nodiscard]] QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapDown(const QPoint &) override { update(); }
    void tapped(const QPoint &) override;
    void pointerEntered() override { update(); }
    void pointerExited() override { update(); }

private:
    Props m_props;
};

} // namespace zeph
