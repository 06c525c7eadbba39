#pragma once

#include <QWidget>

namespace ui {
class TooltipWrapper;
}

namespace zeph {

/// The icon of a member level (1 visitor, 2 guest, 4 admin, 8 senior admin, 16 owner; any
/// other level shows the visitor's), 7 units large, in a tooltip wrapper without text.
class AreaRoleIcon final : public QWidget {
    Q_OBJECT
public:
    explicit AreaRoleIcon(int level, QWidget *parent = nullptr);
    [[nodiscard]] static QString iconFor(int level);
    [[nodiscard]] const QString &source() const { return m_source; }

private:
    QString m_source;
};

} // namespace zeph
