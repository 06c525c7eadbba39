#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The large name of the direct-chat header; a tap opens the user card through the handler.
class UserName final : public ui::InteractiveView {
    Q_OBJECT
public:
    UserName(QString name, std::function<void(QPointF windowPos)> onTapUp, QWidget *parent = nullptr);

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    std::function<void(QPointF)> m_onTapUp;
};

} // namespace zeph
