#pragma once

#include <QWidget>

namespace ui {

/// A heading row of the membership payment pages: 20 px in a 28-pixel row.
class SettingBanner : public QWidget {
    Q_OBJECT
public:
    explicit SettingBanner(const QString &title, QWidget *parent = nullptr);
};

} // namespace ui
