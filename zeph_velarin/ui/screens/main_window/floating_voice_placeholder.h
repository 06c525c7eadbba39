#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class MainWindowNav;

/// The floating voice window's stand-in until the voice room's own view is built: a draggable
/// 320x130 panel with the way back to the main window.
class FloatingVoicePlaceholder final : public QWidget {
    Q_OBJECT

public:
    explicit FloatingVoicePlaceholder(MainWindowNav *nav, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *backButton() const { return m_back; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_back = nullptr;
};

} // namespace zeph
