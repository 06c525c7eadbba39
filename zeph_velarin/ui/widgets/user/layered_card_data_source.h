#pragma once

#include "ui/widgets/user/card_data_source.h"

#include <QPointer>

namespace zeph {

/// The card source views keep for the whole run: other users' cards always come from `others`;
/// the signed-in user's own card from the layer set with `setOwn` while that layer lives (the
/// main window's user holder), else from `others` too. Views hold this one by reference, so a
/// layer coming and going with the window needs no view to be rebuilt.
class LayeredCardDataSource final : public CardDataSource {
    Q_OBJECT
public:
    explicit LayeredCardDataSource(CardDataSource &others, QObject *parent = nullptr);

    /// Own cards from `own` until it is destroyed or replaced; null: from `others` again.
    void setOwn(CardDataSource *own);
    [[nodiscard]] CardDataSource &others() const { return m_others; }
    [[nodiscard]] CardDataSource *own() const { return m_own; }

    void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) override;
    void requestCard(const QString &uid, QObject *context, std::function<void(const UserDetail &, const Shared &)> done) override;
    void refreshSelf() override;
    [[nodiscard]] InfoDetailData selfInfo() const override;

private:
    [[nodiscard]] CardDataSource &self() const { return m_own ? *m_own : m_others; }
    CardDataSource &m_others;
    QPointer<CardDataSource> m_own;
    QMetaObject::Connection m_ownChanged;
};

} // namespace zeph
