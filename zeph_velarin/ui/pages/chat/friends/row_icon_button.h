#pragma once

#include <QAbstractButton>
#include <QColor>

namespace zeph {

/// A small clickable icon of a row ("同意", "拒绝", "移出黑名单"), named for the accessibility tree.
class RowIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    RowIconButton(QString icon, QString name, QColor tint, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QColor m_tint;
};

} // namespace zeph
