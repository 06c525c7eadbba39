#pragma once

#include <QWidget>

namespace zeph {

/// A picture of the light share dialogs drawn in its own colours (the toolkit's icons tint for
/// the dark surfaces).
class ShareIcon final : public QWidget {
    Q_OBJECT
public:
    ShareIcon(QString assetPath, QSize size, QWidget *parent = nullptr);
    [[nodiscard]] const QString &assetPath() const { return m_path; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
};

} // namespace zeph
