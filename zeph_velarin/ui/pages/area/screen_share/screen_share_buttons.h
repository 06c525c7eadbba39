#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

namespace zeph {

class ScreenShareBloc;

/// The picker's buttons: "取消" closes it; "开始共享", available while the chosen resolution is
/// permitted, stops the accompaniment's sound loopback and starts the share. A start that
/// succeeds closes the picker; one that fails leaves it open as it was.
class ScreenShareButtons final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    ScreenShareButtons(ScreenShareBloc &bloc, std::function<void()> stopLoopback, std::function<void()> close, QWidget *parent = nullptr);
    [[nodiscard]] ui::Button *cancel() const { return m_cancel; }
    [[nodiscard]] ui::Button *start() const { return m_start; }
    [[nodiscard]] bool startEnabled() const;

private:
    void refresh();

    QPointer<ScreenShareBloc> m_bloc;
    std::function<void()> m_stopLoopback;
    std::function<void()> m_close;
    ui::Button *m_cancel;
    ui::Button *m_start;
    QString m_dimensionText;
    int m_startTimes;
};

} // namespace zeph
