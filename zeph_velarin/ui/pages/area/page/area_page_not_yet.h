#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// A sub-page that is not offered yet: its name, "暂未开放" and the way back to the area's
/// channels (the back button or Escape).
class AreaPageNotYet final : public QWidget {
    Q_OBJECT
public:
    AreaPageNotYet(const QString &title, std::function<void()> back, QWidget *parent = nullptr);
    [[nodiscard]] QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_title;
    std::function<void()> m_back;
};

} // namespace zeph
