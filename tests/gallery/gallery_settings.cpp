#include "gallery_settings.h"

#include "gallery_sheet.h"

#include "data/data/account/settings_provider.h"
#include "data/data/session_context.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "platform/auto_start.h"
#include "logic/bloc/setting/setting_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/setting/change_log_page.h"
#include "ui/pages/setting/changelog_dialog.h"
#include "app_theme/app_colors.h"
#include "ui/pages/setting/settings_page.h"
#include "ui/pages/setting/system_setting_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

using gallery::GallerySheet;
using namespace zeph;

namespace {

// Start at login as the system reports it, without touching the machine's own entries.
class ReportedAutoStart final : public platform::AutoStart {
public:
    explicit ReportedAutoStart(bool on) : m_on(on) {}
    void initAutoStart(const QString &) override {}
    QCoro::Task<> setAutoStart(bool enabled) override
    {
        m_on = enabled;
        co_return;
    }
    QCoro::Task<bool> autoStart() override { co_return m_on; }

private:
    bool m_on;
};

// A panel the size the dialog layer gives it, on the dialog's fill.
class DialogPanel final : public QWidget {
public:
    explicit DialogPanel(QWidget *content)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        setFixedSize(content->sizeHint().expandedTo(QSize(ChangelogDialogLayout::kWidth, 100)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::panel));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

namespace gallery {

bool settingsSheets(const QString &out)
{
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    static SettingsProvider settings;
    settings.setAutoStartForTest(std::make_unique<ReportedAutoStart>(false));
    // Made before the sheets, so they outlive the pages that observe them.
    const auto settingBloc = std::make_unique<SettingBloc>(AuthDataProvider::instance(), settings);
    SettingBloc *setting = settingBloc.get();
    std::unique_ptr<SettingBloc> changed;
    bool ok = true;
    {
        GallerySheet sheet(QStringLiteral("Settings window"), {QStringLiteral("page")});
        const char *routes[] = {"/setting/accountSetting", "/setting/privacy", "/setting/invite", "/setting/vip",
                                "/setting/voice",          "/setting/notification", "/setting/system", "/setting/changeLog"};
        for (const char *route : routes) {
            auto *nav = new NavBloc(SessionContext::application());
            nav->add(NavChanged{QString::fromLatin1(route)});
            SettingsShellScope scope;
            scope.nav = nav;
            scope.versionLine = settingsVersionLine(QStringLiteral("1.1.7"), QStringLiteral("83ac4d5e"));
            scope.pages[static_cast<std::size_t>(SelectSetting::system)] = [setting]() -> QWidget * {
                return new SystemSettingPage(*setting);
            };
            scope.pages[static_cast<std::size_t>(SelectSetting::changeLog)] = []() -> QWidget * { return new ChangeLogPage; };
            auto *page = new SettingsPage(std::move(scope));
            nav->setParent(page);
            page->setFixedSize(980, 560);
            sheet.addWide(QString::fromLatin1(route), page);
        }
        ok = sheet.save(out, QStringLiteral("settings_shell")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("System page and change log"), {QStringLiteral("view")});
        auto *system = new SystemSettingPage(*setting);
        system->setFixedSize(700, 160);
        sheet.addWide(QStringLiteral("system page: start at login off, to the tray on"), system);
        static SettingsProvider registered;
        registered.setAutoStartForTest(std::make_unique<ReportedAutoStart>(true));
        changed = std::make_unique<SettingBloc>(AuthDataProvider::instance(), registered);
        changed->add(SettingInitial{});
        changed->add(SettingMinimizeWhenExit{false});
        QCoreApplication::processEvents();
        auto *systemOn = new SystemSettingPage(*changed);
        systemOn->setFixedSize(700, 160);
        sheet.addWide(QStringLiteral("system page: start at login on, to the tray off"), systemOn);
        auto *log = new ChangeLogPage;
        log->setFixedSize(740, 640);
        sheet.addWide(QStringLiteral("change log (top)"), log);
        ChangeLogModel bare;
        bare.title = QStringLiteral("没有内容的说明");
        auto *item = new ChangeLogItemWidget(bare);
        item->setFixedSize(740, 60);
        sheet.addWide(QStringLiteral("a note without content and date: no time line, the epoch's date"), item);
        ok = sheet.save(out, QStringLiteral("settings_pages")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Update finished dialog"), {QStringLiteral("dialog")});
        sheet.addRow(QStringLiteral("once per version"), {{new DialogPanel(new ChangelogDialogLayout), Drive::none}});
        ok = sheet.save(out, QStringLiteral("changelog_dialog")) && ok;
    }
    return ok;
}

} // namespace gallery
