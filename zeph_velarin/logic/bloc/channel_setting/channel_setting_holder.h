#pragma once

#include "logic/provider/main_holder.h"

#include <QPointer>

namespace zeph {

class MainHolderSlots;
class AuthDataProvider;
class ChannelSettingBloc;

/// The channel settings' holder in the main window's tree (made on first read).
class ChannelSettingHolder final : public MainHolder {
    Q_OBJECT
public:
    explicit ChannelSettingHolder(AuthDataProvider &identity, QObject *parent = nullptr);
    void close() override;
    [[nodiscard]] ChannelSettingBloc &bloc() const { return *m_bloc; }

    /// Fills the tree's channel settings row.
    static void install(MainHolderSlots &holderSlots, AuthDataProvider &identity);

private:
    ChannelSettingBloc *m_bloc;
};

} // namespace zeph
