#include "ui/widgets/user/card_data_source.h"

namespace zeph {

namespace {
CardDataSource *g_cardSource = nullptr;
CardDataSource *g_applicationCards = nullptr;

/// Until a source is installed: no profile is known and nothing is asked for.
class NoCardData final : public CardDataSource {
public:
    void requestDetail(const QString &, QObject *, std::function<void(const UserDetail &)>) override {}
    void refreshSelf() override {}
    [[nodiscard]] InfoDetailData selfInfo() const override { return {}; }
};
} // namespace

CardDataSource::~CardDataSource()
{
    if (g_cardSource == this) {
        g_cardSource = nullptr;
    }
    if (g_applicationCards == this) {
        g_applicationCards = nullptr;
    }
}

void CardDataSource::requestCard(const QString &uid, QObject *context,
                                 std::function<void(const UserDetail &, const Shared &)> done)
{
    requestDetail(uid, context, [done = std::move(done)](const UserDetail &detail) { done(detail, {}); });
}

CardDataSource &CardDataSource::current()
{
    if (g_cardSource != nullptr) {
        return *g_cardSource;
    }
    if (g_applicationCards != nullptr) {
        return *g_applicationCards;
    }
    static auto *fallback = new NoCardData();
    return *fallback;
}

void CardDataSource::setCurrent(CardDataSource *source)
{
    g_cardSource = source;
}

void CardDataSource::setApplicationSource(CardDataSource *source)
{
    g_applicationCards = source;
}

} // namespace zeph
