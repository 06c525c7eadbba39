#pragma once

#include "fake_service/fake_service.h"

#include <QString>

namespace fake_service {

/// Keeps the parts of the service's data that a later run needs (issued sessions, expired
/// signatures, registered users, the id counter, joined areas and their order, novice-guide
/// progress) in a JSON file: loaded at creation, written
/// after each request that changed them.
class StateFile final : public QObject {
public:
    StateFile(FakeService &service, QString path);

    /// The kept parts of `data`.
    [[nodiscard]] static Json keptOf(const Json &data);

private:
    void load();
    void save();

    FakeService &m_service;
    QString m_path;
    Json m_written;
};

} // namespace fake_service
