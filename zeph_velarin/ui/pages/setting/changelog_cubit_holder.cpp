#include "ui/pages/setting/changelog_cubit_holder.h"

#include "logic/cubit/changelog/changelog_cubit.h"
#include "logic/provider/main_holder_slots.h"
#include "service/store/store_service.h"
#include "ui/pages/setting/changelog_dialog.h"

namespace zeph {

ChangelogCubitHolder::ChangelogCubitHolder(Store &store, QObject *parent)
    : ChangelogHolder(parent)
    , m_cubit(new ChangelogCubit(store, ChangelogCubit::kCurrentVersion, this))
{
}

QCoro::Task<bool> ChangelogCubitHolder::needShowChangeLogDialog()
{
    return m_cubit->needShowChangeLogDialog();
}

void ChangelogCubitHolder::setSeenVersionToFile()
{
    auto writing = m_cubit->setSeenVersionToFile(); // started, not awaited
}

QWidget *ChangelogCubitHolder::buildChangelogView()
{
    return new ChangelogDialogLayout;
}

void ChangelogCubitHolder::close()
{
    m_cubit->close();
}

void ChangelogCubitHolder::install(MainHolderSlots &holderSlots)
{
    holderSlots.fill(MainHolderRow::changelog, [](QObject *parent, const QString &) -> MainHolder * {
        return new ChangelogCubitHolder(StoreService::instance().systemStore(), parent);
    });
}

} // namespace zeph
