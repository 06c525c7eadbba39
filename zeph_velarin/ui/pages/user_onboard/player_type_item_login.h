#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// A 310x72 choice: name, description and a chevron; darker under the pointer.
class PlayerTypeItemLogin final : public ui::InteractiveView {
    Q_OBJECT
public:
    PlayerTypeItemLogin(QString name, QString description, QString id, std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override;

private:
    QString m_name;
    QString m_description;
    QString m_id;
    std::function<void()> m_onTap;
};

} // namespace zeph
