#pragma once

#include "data/data/session_context.h"
#include "ui/widgets/user/view_sources.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class MainBlocsProvider;
class MainHolderSlots;
class MainWindowPages;

/// The signed-in main window's whole content for the main route: the state-holder tree around
/// the invitation listener around the window control, with the nav bar, the banner and the page
/// view in the frame's slots. `holderSlots` and `pages`: the holders and pages the start-up code's
/// subsystems supply; `views`: what the window's panels show people and pictures from;
/// `initArea`: the area to open first ("" for discovery).
[[nodiscard]] MainBlocsProvider *buildMainWindowContent(const SessionContext &session, const MainHolderSlots &holderSlots,
                                                        const MainWindowPages &pages, const ViewSources &views,
                                                        const QString &initArea,
                                                        QWidget *parent = nullptr);

} // namespace zeph
