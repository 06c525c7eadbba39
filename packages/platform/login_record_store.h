#pragma once

#include "platform/secret_sealer.h"

#include <QByteArray>
#include <QString>

namespace platform {

/// What a stored sign-in value reads as.
struct StoredLoginValue {
    QString text;        ///< "" when there is nothing usable
    bool legacy = false; ///< an earlier version's plain text, to be sealed again
};

/// The saved sign-in record, an opaque text kept sealed for the current user in one 0600 file
/// ("login", Base64 of the sealed bytes) beside the sealing key. Nothing here logs the text.
class LoginRecordStore {
public:
    /// `folder` as for `SecretSealer`.
    explicit LoginRecordStore(QString folder = {});

    /// An empty text changes nothing; failures are ignored.
    void persistLoginInfo(const QString &text);
    /// "" when missing or unreadable; a legacy plain value is sealed again at once.
    [[nodiscard]] QString fetchLoginInfo();
    /// Removes the record; true when none is left.
    bool deleteLoginInfo();

    [[nodiscard]] QString recordPath() const;
    /// Reads a stored file's content; never fails, whatever the bytes.
    [[nodiscard]] static StoredLoginValue decode(const QByteArray &stored, SecretSealer &sealer);

private:
    SecretSealer m_sealer;
};

} // namespace platform
