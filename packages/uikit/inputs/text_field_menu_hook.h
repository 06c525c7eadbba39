#pragma once

#include <QPoint>

#include <functional>

class QWidget;

namespace ui {

/// What the text-field menu may offer for one field.
struct TextFieldMenuRequest {
    QWidget *field = nullptr;
    QPoint globalPosition;
    /// Password fields offer neither cut nor copy.
    bool allowCopy = true;
    bool readOnly = false;
};

/// HOOK POINT for the application's text-field context menu (the desktop text-selection menu).
/// Every input of the toolkit routes its right-click here. The menu's owner installs its opener
/// once; until then a plain fallback menu (paste, select all, and cut/copy where allowed) is shown.
class TextFieldMenuHook {
public:
    using Opener = std::function<void(const TextFieldMenuRequest &request)>;
    static void install(Opener opener);
    /// Opens the installed menu, or the fallback.
    static void open(const TextFieldMenuRequest &request);
    [[nodiscard]] static bool installed();
};

} // namespace ui
