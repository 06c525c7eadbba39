#pragma once

#include <QWidget>

namespace ui {

class FixedIcon;

/// A section header of a settings side bar: 36 high, 12-pixel indent, 14 px text.
class SettingMainHeader : public QWidget {
    Q_OBJECT
public:
    explicit SettingMainHeader(const QString &title, QWidget *parent = nullptr);
};

} // namespace ui
