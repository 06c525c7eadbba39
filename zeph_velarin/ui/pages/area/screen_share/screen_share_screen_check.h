#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class RadioDot;
class ScreenShareBloc;

/// The screen tab's sound option: "共享系统声音" with its dot and the echo note; a tap on the dot
/// or the label turns the option over.
class ScreenShareScreenCheck final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenShareScreenCheck(ScreenShareBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] RadioDot *dot() const { return m_dot; }
    [[nodiscard]] QWidget *label() const { return m_label; }

private:
    void refresh();

    QPointer<ScreenShareBloc> m_bloc;
    RadioDot *m_dot;
    QWidget *m_label;
};

} // namespace zeph
