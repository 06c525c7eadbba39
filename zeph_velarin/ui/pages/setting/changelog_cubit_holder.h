#pragma once

#include "logic/provider/changelog_holder.h"

namespace zeph {

class MainHolderSlots;
class ChangelogCubit;
class Store;

/// The main tree's change-log row over `ChangelogCubit`: whether the "更新已完成" dialog is due,
/// marking it seen, and the dialog's content.
class ChangelogCubitHolder final : public ChangelogHolder {
    Q_OBJECT

public:
    explicit ChangelogCubitHolder(Store &store, QObject *parent = nullptr);
    [[nodiscard]] QCoro::Task<bool> needShowChangeLogDialog() override;
    void setSeenVersionToFile() override;
    [[nodiscard]] QWidget *buildChangelogView() override;
    void close() override;
    [[nodiscard]] ChangelogCubit &cubit() const { return *m_cubit; }

    /// Fills the main tree's change-log row over the machine's system store.
    static void install(MainHolderSlots &holderSlots);

private:
    ChangelogCubit *m_cubit;
};

} // namespace zeph
