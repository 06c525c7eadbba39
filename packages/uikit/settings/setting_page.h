#pragma once

#include <QWidget>

namespace ui {

/// The scrollable frame of a settings detail page: a 10-pixel gap, then the page 48 pixels in.
class SettingPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingPage(QWidget *child, QWidget *parent = nullptr);
};

} // namespace ui
