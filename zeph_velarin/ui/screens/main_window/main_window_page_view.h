#pragma once

#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "uikit/dialogs/dialog_route.h"

#include <QPointer>
#include <QStackedWidget>

#include <functional>


namespace zeph {

class MainBlocsProvider;

/// The four pages of the main window, each supplied by its own part of the application; an
/// empty builder gives a plain page naming its section. A value: the start-up code's install
/// calls fill one and the main window's builder hands it to the page view; a test builds its own.
class MainWindowPages {
public:
    using Build = std::function<QWidget *(MainBlocsProvider &provider)>;
    /// Pages for settings routes, by route prefix.
    using SettingRoutes = QList<std::pair<QString, Build>>;
    /// The settings page, given the pages supplied for its routes.
    using SettingsBuild = std::function<QWidget *(MainBlocsProvider &provider, const SettingRoutes &routes)>;
    Build discovery;
    Build chat;
    SettingsBuild settings;
    /// The area page (`AreaDetailWrapper`), for "/area/detail", "/area/setting", ...
    Build area;
    /// Pages shown for a settings route (by prefix): inside `settings`, or while it is not
    /// supplied on their own; any other settings route then shows the plain page.
    SettingRoutes settingRoutes;
    /// Not a page: what the voice band over the area page is built with (its places filled by the
    /// features' installs); travels with the pages to every main window.
    VoiceBandParts voiceBand;
};

/// The main window's page area: discovery, chat, settings and area pages (indexes 0 to 3, each
/// in its focus wrapper), jumping to the route's page; around them the listeners that open and
/// close the novice guide, show the change log once a loaded guide allows it, stop the
/// microphone test when the voice settings are left, and let an invitation open its area for a
/// user who has none. Escape on a page with a back control ("返回": the area and channel
/// settings, the settings pages) goes back as the control does, unless something above the page
/// (a dialog, a popup, a field) took the key.
class MainWindowPageView final : public QStackedWidget {
    Q_OBJECT

public:
    static inline const QString kRestorationId = QStringLiteral("main_window_page");

    /// `pages`: what builds each page (read here; the pages are built at once).
    MainWindowPageView(MainBlocsProvider &provider, const MainWindowPages &pages, QWidget *parent = nullptr);

    /// The index for a route at creation: discovery 0, an area's page 3, chat 1, else 2.
    [[nodiscard]] static int initialPage(const QString &route);
    /// The index a route change jumps to; none when no page matches.
    [[nodiscard]] static std::optional<int> pageForRoute(const QString &route);
    /// The open guide overlay, if any.
    [[nodiscard]] ui::DialogRoute *guideRoute() const { return m_guide; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void listen();
    void openGuide(bool discovery);
    void closeGuide();
    void afterGuideLoaded(bool discovery);

    QPointer<MainBlocsProvider> m_provider;
    QPointer<ui::DialogRoute> m_guide;
    // The window whose unclaimed Escape goes back.
    QPointer<QWidget> m_keyWindow;
};

/// Shows the change log in the basic dialog.
void showChangelog(QWidget *context, QWidget *changelogView);

} // namespace zeph
