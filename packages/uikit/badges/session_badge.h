#pragma once

#include <QWidget>

namespace ui {

/// The unread count of a session or channel row: a 28 × 18 pill reading the count, "99" above 98
/// and a "+" after it above 99.
class SessionBadge : public QWidget {
    Q_OBJECT
public:
    SessionBadge(int count, bool highlight, QWidget *parent = nullptr);

    void setCount(int count, bool highlight);
    /// The whole text shown: "7", "99", "99+".
    [[nodiscard]] static QString text(int count);
    [[nodiscard]] static qreal leadingGap(int count) { return count > 99 ? 2 : 0; }
    [[nodiscard]] static qreal trailingGap(int count) { return count <= 1 ? 1 : 0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count;
    bool m_highlight;
};

} // namespace ui
