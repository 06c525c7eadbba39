#pragma once

#include "uikit/title_bar/app_bar.h"

#include <QWidget>

namespace ui {

/// The 30-pixel transparent strip that dialogs lay over the window's top edge: an `AppBar` with
/// maximize and double-click maximizing on, everything else off.
class FullAppBar : public QWidget {
    Q_OBJECT
public:
    explicit FullAppBar(QWidget *parent = nullptr);
    [[nodiscard]] AppBar *bar() const { return m_bar; }

private:
    AppBar *m_bar = nullptr;
};

} // namespace ui
