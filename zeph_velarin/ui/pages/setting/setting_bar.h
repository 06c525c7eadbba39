#pragma once

#include "ui/pages/setting/settings_shell_scope.h"

#include <QList>
#include <QWidget>

namespace ui {
class SettingButtonText;
}

namespace zeph {

/// The settings side bar: "返回", the entries under their group headers, "退出登录" and the
/// version line. An entry sends its route; the entry whose route the current one begins with
/// is shown selected (never the back button or the sign-out entry).
class SettingBar final : public QWidget {
    Q_OBJECT

public:
    explicit SettingBar(SettingsShellScope scope, QWidget *parent = nullptr);

    /// The entry of a page, or the sign-out entry for none.
    [[nodiscard]] ui::SettingButtonText *entry(std::optional<SelectSetting> page) const;
    /// Sends the page's route.
    void goSetting(SelectSetting page);

private:
    struct Entry {
        std::optional<SelectSetting> page;
        QString text;
        QString icon;
        bool keepIconColors = false;
        bool warning = false;
        std::function<void()> onTap;
        ui::SettingButtonText *widget = nullptr;
        bool selected = false;
    };

    void addEntry(QLayout *layout, Entry entry);
    void refresh();

    SettingsShellScope m_scope;
    QList<Entry> m_entries;
};

} // namespace zeph
