#include "ui/widgets/user/layered_card_data_source.h"

namespace zeph {

LayeredCardDataSource::LayeredCardDataSource(CardDataSource &others, QObject *parent)
    : CardDataSource(parent)
    , m_others(others)
{
    // While a layer serves the own card, only its changes rebuild open own cards.
    connect(&others, &CardDataSource::selfChanged, this, [this] {
        if (!m_own) {
            Q_EMIT selfChanged();
        }
    });
}

void LayeredCardDataSource::setOwn(CardDataSource *own)
{
    disconnect(m_ownChanged);
    m_own = own;
    if (own != nullptr) {
        m_ownChanged = connect(own, &CardDataSource::selfChanged, this, &CardDataSource::selfChanged);
    }
}

void LayeredCardDataSource::requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done)
{
    m_others.requestDetail(uid, context, std::move(done));
}

void LayeredCardDataSource::requestCard(const QString &uid, QObject *context,
                                        std::function<void(const UserDetail &, const Shared &)> done)
{
    m_others.requestCard(uid, context, std::move(done));
}

void LayeredCardDataSource::refreshSelf()
{
    self().refreshSelf();
}

InfoDetailData LayeredCardDataSource::selfInfo() const
{
    return self().selfInfo();
}

} // namespace zeph
