#include "fake_service/state_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTimer>

namespace fake_service {

namespace {
constexpr const char *kKept[] = {"sessions", "expired", "users", "nextId", "joined", "noviceGuides", "mixerDocuments"};
}

StateFile::StateFile(FakeService &service, QString path)
    : QObject()
    , m_service(service)
    , m_path(std::move(path))
{
    load();
    // Handlers run inside the request; look at the data once the answer is on its way.
    connect(&service, &FakeService::requestReceived, this, [this] { QTimer::singleShot(0, this, [this] { save(); }); });
}

Json StateFile::keptOf(const Json &data)
{
    Json kept = Json::object();
    for (const char *key : kKept) {
        if (data.contains(key)) {
            kept[key] = data[key];
        }
    }
    return kept;
}

void StateFile::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_written = keptOf(m_service.data());
        return;
    }
    const Json stored = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (stored.is_object()) {
        Json &data = m_service.data();
        for (const char *key : kKept) {
            const auto it = stored.find(key);
            // Only values of the seeded kind replace the seed: a damaged file starts afresh.
            // A part the seed leaves out (written only by requests) is kept when it is an object.
            const bool unseeded = !data.contains(key) || data[key].is_null();
            if (it != stored.end() && ((unseeded && it->is_object()) || (!unseeded && (it->type() == data[key].type() || (it->is_number_integer() && data[key].is_number_integer()))))) {
                if (!unseeded && it->is_object()) {
                    // Stored entries win, but entries a newer seed added (people, joins) stay.
                    for (const auto &[entry, value] : it->items()) {
                        data[key][entry] = value;
                    }
                } else {
                    data[key] = *it;
                }
            }
        }
    }
    m_written = keptOf(m_service.data());
}

void StateFile::save()
{
    const Json kept = keptOf(m_service.data());
    if (kept == m_written) {
        return;
    }
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(kept.dump(2))) >= 0 && file.commit()) {
        m_written = kept;
    }
}

} // namespace fake_service
