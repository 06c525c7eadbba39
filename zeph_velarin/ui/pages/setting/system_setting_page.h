#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class SettingBloc;
class ToggleSetting;

/// "/setting/system": under "通用", start at login and minimise to the tray, each row following
/// the window's `SettingBloc` and sending its change there.
class SystemSettingPage final : public QWidget {
    Q_OBJECT

public:
    explicit SystemSettingPage(SettingBloc &settings, QWidget *parent = nullptr);

    [[nodiscard]] ToggleSetting *autoStartRow() const { return m_autoStart; }
    [[nodiscard]] ToggleSetting *minimizeRow() const { return m_minimize; }

private:
    void rebuild();

    QPointer<SettingBloc> m_settings;
    ToggleSetting *m_autoStart;
    ToggleSetting *m_minimize;
};

} // namespace zeph
