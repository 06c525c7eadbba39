#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace keyboard_event {

/// The process-wide key-name table (virtual-key code to names, display name first), loaded
/// once from the keyboard plug-in; until then every name falls back to the code.
class VirtualKeyNames {
public:
    [[nodiscard]] static bool isLoaded();
    /// The first name of `code`; nothing before loading or for a code without names.
    [[nodiscard]] static std::optional<QString> displayName(int code);

    /// Keeps the table from the plug-in's "code to names" answer (a ChannelMap). Entries whose
    /// key is not an integer are skipped, names that are not texts too; false when the answer
    /// is not a map at all (the table is then left as it was).
    static bool load(const QVariant &codeToNames);

    /// Test-only: back to "not loaded".
    static void resetForTest();
};

} // namespace keyboard_event
