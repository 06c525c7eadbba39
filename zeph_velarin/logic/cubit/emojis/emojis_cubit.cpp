#include "logic/cubit/emojis/emojis_cubit.h"

#include "app_api/emoji_service.h"
#include "constants/emoji_data_provider.h"
#include "data/data/provider_support.h"
#include "logic/provider/main_holder_slots.h"

#include <QPointer>

namespace zeph {

QString EmojisState::toString() const
{
    QStringList names;
    for (const Emoji &emoji : recent) {
        names.append(emoji.name);
    }
    return QStringLiteral("EmojisState { recent: [%1], all: %2 }").arg(names.join(QStringLiteral(", "))).arg(all.size());
}

bool operator==(const EmojisState &a, const EmojisState &b)
{
    if (a.recent.size() != b.recent.size() || a.all.size() != b.all.size()) {
        return false;
    }
    for (int i = 0; i < a.recent.size(); ++i) {
        if (a.recent[i].name != b.recent[i].name) {
            return false;
        }
    }
    return true;
}

EmojisCubit::EmojisCubit(EmojiDataProvider &emojis, QObject *parent)
    : Cubit(EmojisState{}, parent)
    , m_emojis(emojis)
{
}

QCoro::Task<> EmojisCubit::init()
{
    const QPointer<EmojisCubit> self(this);
    auto load = m_emojis.loadEmojis();
    QList<Emoji> all = co_await std::move(load);
    if (!self || isClosed()) {
        co_return;
    }
    emitState(EmojisState{{}, all});

    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::EmojiService().fetch(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!self || isClosed() || !data.is_array()) {
        co_return;
    }
    QStringList characters;
    for (const auto &entry : data) {
        if (entry.is_string()) {
            characters.append(QString::fromStdString(entry.get<std::string>()));
        }
    }
    auto byChars = m_emojis.getEmojisByChars(characters);
    QList<Emoji> recent = co_await std::move(byChars);
    if (!self || isClosed()) {
        co_return;
    }
    if (recent.size() > kRecentLimit) {
        recent = recent.mid(0, kRecentLimit);
    }
    emitState(EmojisState{recent, state().all});
}

void EmojisCubit::use(const Emoji &emoji)
{
    QList<Emoji> recent = state().recent;
    recent.removeAll(emoji);
    recent.prepend(emoji);
    if (recent.size() > kRecentLimit) {
        recent = recent.mid(0, kRecentLimit);
    }
    emitState(EmojisState{recent, state().all});
    store();
}

void EmojisCubit::store()
{
    QStringList characters;
    for (const Emoji &emoji : state().recent) {
        characters.append(emoji.character);
    }
    m_pendingStore = std::move(characters);
    if (!m_storing) {
        auto task = storeLatest(); // started, not awaited
    }
}

// One store at a time, the newest list last: requests sent side by side may reach the server
// out of order and leave an older list there.
QCoro::Task<> EmojisCubit::storeLatest()
{
    QPointer<EmojisCubit> self(this);
    m_storing = true;
    while (self && self->m_pendingStore) {
        QStringList characters = *std::exchange(self->m_pendingStore, std::nullopt);
        auto sending = storeCharacters(std::move(characters));
        co_await std::move(sending);
    }
    if (self) {
        self->m_storing = false;
    }
}

QCoro::Task<> EmojisCubit::storeCharacters(QStringList characters)
{
    json_qt::Json body = json_qt::Json::array();
    for (const QString &character : characters) {
        body.push_back(character.toStdString());
    }
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::EmojiService().store(body, uid, signature); });
    co_await std::move(call);
}

EmojisHolder::EmojisHolder(QObject *parent, EmojiDataProvider &emojis)
    : MainHolder(parent)
    , m_cubit(new EmojisCubit(emojis, this))
{
}

void EmojisHolder::start()
{
    auto task = m_cubit->init(); // started, not awaited
}

void EmojisHolder::close()
{
    m_cubit->close();
}

void fillEmojisSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::emojis, [&emojis = session.emojis()](QObject *parent, const QString &) -> MainHolder * {
        return new EmojisHolder(parent, emojis);
    });
}

} // namespace zeph
