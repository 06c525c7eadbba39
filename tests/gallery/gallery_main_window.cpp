#include "gallery_main_window.h"

#include "gallery_sheet.h"

#include "logic/app_window/app_window_service.h"
#include "logic/app_window/fake_tray.h"
#include "logic/app_window/recording_window_manager.h"
#include "logic/app_window/tray_service.h"
#include "uikit/title_bar/draggable_app_bar.h"
#include "ui/screens/main_window/default_main_window.h"
#include "ui/screens/main_window/floating_voice_placeholder.h"
#include "ui/screens/main_window/main_window_nav.h"
#include "ui/screens/main_window/tray_wrapper.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

using gallery::GallerySheet;
using namespace zeph;

namespace {

// A panel standing in for a view of a later screen, with its name.
class NamedPanel final : public QWidget {
public:
    NamedPanel(QString name, QSize hint, QColor colour)
        : m_name(std::move(name)), m_hint(hint), m_colour(colour)
    {
    }
    [[nodiscard]] QSize sizeHint() const override { return m_hint; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
        painter.setPen(QColor(0xDC, 0xDC, 0xDC));
        painter.drawText(rect(), Qt::AlignCenter, m_name);
    }

private:
    QString m_name;
    QSize m_hint;
    QColor m_colour;
};

MainWindowSlots panels()
{
    MainWindowSlots slots_;
    slots_.navBar = [] { return new NamedPanel("NavBar", {72, 500}, QColor(0x20, 0x20, 0x20)); };
    slots_.pageView = [] { return new NamedPanel("MainWindowPageView", {600, 500}, QColor(0x1A, 0x1A, 0x1A)); };
    return slots_;
}

QWidget *framed(QWidget *view, QSize size)
{
    // A light desk behind the window, so its corners show.
    auto *box = new QWidget();
    box->setFixedSize(size);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    box->setPalette(palette);
    view->setParent(box);
    view->setGeometry(QRect(QPoint(0, 0), size));
    return box;
}

QWidget *menuPreview(const QList<TrayMenuItem> &items)
{
    auto *menu = new QMenu();
    menu->setWindowFlags(Qt::Widget);
    for (const TrayMenuItem &item : items) {
        menu->addAction(item.label);
    }
    menu->setFixedSize(menu->sizeHint());
    return menu;
}

} // namespace

namespace gallery {

bool mainWindowSheet(const QString &out)
{
    RecordingWindowManager manager;
    auto &service = AppWindowService::instance();
    service.setWindowManager(&manager);
    FakeTray *tray = nullptr;
    TrayService::instance().setFactory([&tray] {
        auto made = std::make_unique<FakeTray>();
        tray = made.get();
        return made;
    });
    TrayService::instance().init();
    LocalMainWindowNav nav;

    GallerySheet sheet("Window forms 窗口形态", {"view"});

    auto *login = new QWidget();
    login->setAutoFillBackground(true);
    auto *loginLayout = new QVBoxLayout(login);
    loginLayout->setContentsMargins(0, 0, 0, 0);
    loginLayout->addWidget(new ui::DraggableAppBar(35, {.showMaximize = false, .closeExits = true}));
    loginLayout->addWidget(new NamedPanel("LoginPages", {630, 345}, QColor(0x1A, 0x1A, 0x1A)), 1);
    auto *loginTray = new TrayWrapper(false, login);
    sheet.addWide("login form 630x380", framed(loginTray, {630, 380}));
    const QList<TrayMenuItem> loginMenu = tray ? tray->menu : QList<TrayMenuItem>{};

    // The square frame sees the maximise event; the rounded one is made after it.
    auto *square = new DefaultMainWindow(&nav, panels());
    manager.fire(WindowEvent::maximize);
    auto *rounded = new DefaultMainWindow(&nav, panels());
    const QList<TrayMenuItem> mainMenu = tray ? tray->menu : QList<TrayMenuItem>{};
    sheet.addWide("main 972x565, rounded", framed(rounded, {972, 565}));
    sheet.addWide("main maximised, square", framed(square, {972, 565}));

    sheet.addWide("floating 320x130", framed(new FloatingVoicePlaceholder(&nav), {320, 130}));

    auto *menus = new QWidget();
    auto *menuRow = new QHBoxLayout(menus);
    menuRow->addWidget(menuPreview(loginMenu));
    menuRow->addSpacing(40);
    menuRow->addWidget(menuPreview(mainMenu));
    menuRow->addStretch(1);
    sheet.addWide("tray menus: sign-in, main", menus);

    const bool saved = sheet.save(out, QStringLiteral("window_forms"));
    service.setWindowManager(nullptr);
    TrayService::instance().resetForTest();
    return saved;
}

} // namespace gallery
