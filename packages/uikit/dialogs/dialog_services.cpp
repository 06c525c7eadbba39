#include "uikit/dialogs/dialog_services.h"

namespace ui {

DialogServices &DialogServices::instance()
{
    static DialogServices services;
    return services;
}

void DialogServices::resetForTest()
{
    isVoiceFloatingWindow = {};
    forceCleanImageCache = {};
}

} // namespace ui
