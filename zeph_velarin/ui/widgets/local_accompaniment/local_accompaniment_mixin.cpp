#include "ui/widgets/local_accompaniment/local_accompaniment_mixin.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "select/context_menu_mixin.h"
#include "service/platform/win32_service.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_volume_bar.h"
#include "ui/widgets/local_accompaniment/music_item.h"
#include "ui/widgets/local_accompaniment/music_row.h"

#include <QHBoxLayout>

namespace zeph {
namespace {

using select_ui::ContextMenuAction;

/// An entry whose view takes its own pointer: the row neither hovers nor closes the menu.
ContextMenuAction viewEntry(const QString &name, qreal height, select_ui::ViewBuilder content)
{
    ContextMenuAction entry;
    entry.name = name;
    entry.content = std::move(content);
    entry.hoverable = false;
    entry.closesMenu = false;
    entry.ignoring = false;
    entry.height = height;
    entry.insets = QMargins(0, 0, 0, 0);
    return entry;
}

QWidget *header(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("LocalAccompanimentHeader"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(4);
    layout->addWidget(new ui::FixedText({.text = LocalAccompanimentMixin::kTitle,
                                         .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary),
                                         .height = 26.0}));
    auto *question = new ui::BoxedIcon({.tooltip = LocalAccompanimentMixin::kHeaderTip,
                                        .tooltipConstraints = QSizeF(220, 80),
                                        .source = QStringLiteral("assets/vectors/area/question.svg"),
                                        .size = 14.0});
    question->setObjectName(QStringLiteral("LocalAccompanimentQuestion"));
    layout->addWidget(question);
    layout->addStretch(1);
    return row;
}

} // namespace

LocalAccompanimentMixin::LocalAccompanimentMixin(QWidget *view, LocalAccompanimentBloc *bloc, std::function<void()> refresh)
    : QObject(view)
    , m_view(view)
    , m_bloc(bloc)
    , m_refresh(std::move(refresh))
    , m_menu(new select_ui::ContextMenuMixin(view))
{
    if (!m_refresh) {
        // Until the current-user holder takes the list on request, the menu asks the platform.
        m_refresh = [] { (void)Win32Service::instance().getNowProcessTitleAndExe(); };
    }
}

LocalAccompanimentMixin::~LocalAccompanimentMixin() = default;

std::vector<ContextMenuAction> LocalAccompanimentMixin::entries(LocalAccompanimentBloc *bloc, const std::function<void()> &closeMenu)
{
    QPointer<LocalAccompanimentBloc> holder(bloc);
    std::vector<ContextMenuAction> actions;
    actions.push_back(viewEntry(kTitle, 26, [](QWidget *parent) { return header(parent); }));
    auto item = [holder, closeMenu](platform::ProcessItem source, QString icon, bool byFullPath, int width) {
        return [holder, closeMenu, source, icon, byFullPath, width](QWidget *parent) -> QWidget * {
            return new MusicItem(holder, {.item = source, .icon = icon, .byFullPath = byFullPath, .width = width,
                                          .closeMenu = closeMenu},
                                 parent);
        };
    };
    for (const FixedMusicPlayer &player : LocalAccompanimentState::fixedPlayers()) {
        const QString title = QString::fromUtf8(player.title);
        actions.push_back(viewEntry(title, MusicRow::kHeight,
                                    item({QString::fromUtf8(player.fileName), title, true}, QString::fromUtf8(player.icon), false, 180)));
    }
    std::vector<ContextMenuAction> more;
    const QList<platform::ProcessItem> others = holder ? holder->state().excludeFixedItem() : QList<platform::ProcessItem>{};
    for (const platform::ProcessItem &program : others) {
        more.push_back(viewEntry(program.title, MusicRow::kHeight, item(program, {}, true, 256)));
    }
    more.push_back(viewEntry(kAll, MusicRow::kHeight, item({QString(), kAll, true}, {}, true, 256)));
    actions.push_back(ContextMenuAction::withChildren(std::move(more), kMore));
    actions.push_back(ContextMenuAction::divider());
    const bool playing = holder && holder->state().isPlay;
    ContextMenuAction volume = viewEntry(QStringLiteral("伴奏音量"), LocalAccompanimentVolumeBar::heightFor(playing),
                                         [holder, closeMenu](QWidget *parent) -> QWidget * {
                                             return new LocalAccompanimentVolumeBar(holder, closeMenu, parent);
                                         });
    volume.insets = QMargins(12, 0, 12, 0);
    actions.push_back(std::move(volume));
    return actions;
}

void LocalAccompanimentMixin::showLocalAccompanimentContextMenu(QPoint globalPosition, std::optional<qreal> maxHeight)
{
    if (!m_view || !m_bloc || m_bloc->isClosed()) {
        return;
    }
    if (auto refresh = m_refresh) {
        refresh();
    }
    QPointer<select_ui::ContextMenuMixin> menu(m_menu);
    auto close = [menu] {
        if (menu) {
            menu->dismissMenu();
        }
    };
    select_ui::ContextMenuOptions options;
    options.maxHeight = maxHeight;
    options.menuWidth = 180;
    m_menu->showContextMenu(m_view->window()->mapFromGlobal(QPointF(globalPosition)), entries(m_bloc, close), options);
}

void LocalAccompanimentMixin::dismiss() { m_menu->dismissMenu(); }

bool LocalAccompanimentMixin::isOpen() const { return m_menu->isOpen(); }

} // namespace zeph
