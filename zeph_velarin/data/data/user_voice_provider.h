#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class QTimer;

namespace zeph {

/// One participant's playback choice: volume as a fraction 0..1, and whether playback is on.
struct UserVoiceConfig {
    bool enabled = true;
    double volume = 0.5;
    friend bool operator==(const UserVoiceConfig &, const UserVoiceConfig &) = default;
};

/// Per-user playback volumes of the signed-in user, kept in the user store document
/// "voice/v2.json" ({"<uid>": "true,0.150"}) and saved 1 s after the last change.
///
/// A read before the document has loaded hands out the default without keeping it: the
/// stored value wins once loaded, and defaults are never written back. A choice made with
/// `updateUserVoice` wins over the stored value.
class UserVoiceProvider final : public QObject {
    Q_OBJECT

public:
    static constexpr auto kDocument = "v2.json";
    static constexpr auto kScope = "voice";
    static constexpr UserVoiceConfig kDefault{true, 0.5};

    [[nodiscard]] static UserVoiceProvider &instance();

    /// Clears the map, drops a save still waiting for the former user, then loads the document.
    QCoro::Task<> init();
    /// The participant's choice; the default for one without a choice.
    [[nodiscard]] UserVoiceConfig getUserVoiceConfig(const QString &uid);
    /// Stores the choice, announces the id and schedules the save.
    void updateUserVoice(const QString &uid, bool enabled, double volume);
    /// True when the user chose or stored a setting for this id (read defaults do not count).
    [[nodiscard]] bool hasUserVoiceConfig(const QString &uid) const;

    /// Writes a waiting save now (before the user store changes user at sign-out).
    void flushPendingSave();
    /// Drops a waiting save (at sign-in, so one user's map never lands in another's folder).
    void cancelPendingSave();
    [[nodiscard]] bool hasPendingSave() const;

    /// "true,0.150": the stored text of a choice.
    [[nodiscard]] static QString recordText(const UserVoiceConfig &config);
    /// The stored text back; enabled only for "true", volume 1.0 when missing or unreadable.
    [[nodiscard]] static UserVoiceConfig parseRecord(const QString &text);

    /// Test-only: empty map, nothing pending or loading.
    void resetForTest();

Q_SIGNALS:
    /// Ids whose choice changed, delivered after the current step of the event loop.
    void streamVoice(const QString &uid);

private:
    UserVoiceProvider();
    void save();

    QHash<QString, UserVoiceConfig> m_records;
    /// Ids whose record is only a default handed out by a read.
    QSet<QString> m_readDefaults;
    QTimer *m_saveTimer = nullptr;
    quint64 m_loadGeneration = 0;
};

} // namespace zeph
