#pragma once

#include "logic/bloc/sms/sms_bloc.h"
#include "logic/provider/main_holder.h"

class QWidget;

namespace zeph {

class MainHolderSlots;
class SessionContext;

/// The account pages' SMS holder as the holder tree keeps it: one `SmsBloc` for the page, so the
/// dialogs opened from it share one countdown.
class SmsHolder final : public MainHolder {
    Q_OBJECT

public:
    SmsHolder(AuthDataProvider &identity, QObject *parent);

    [[nodiscard]] SmsBloc &bloc() const { return *m_bloc; }
    void start() override;
    void close() override;

    /// The holder of the nearest `SmsBlocProvider` above `view`; null when none or its slot is empty.
    [[nodiscard]] static SmsBloc *of(const QWidget *view);

private:
    SmsBloc *m_bloc;
};

/// Fills the account pages' SMS row with holders acting for the session's user.
void fillSmsSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
