#pragma once

#include <QLibrary>
#include <QString>

#include <memory>

namespace runner {

/// The application library the host loads from its `data/` folder.
class AppLibrary {
public:
    using Entry = int (*)(int argc, char **argv);

    /// "libapp.so" here, "app.dll" on Windows: the one place the name is chosen.
    [[nodiscard]] static QString fileName();
    /// `<hostDir>/data/<fileName()>`, absolute.
    [[nodiscard]] static QString pathIn(const QString &hostDir);

    /// Loads the library by absolute path and resolves the entry; on failure `entry()` is
    /// null and `errorString()` says why.
    explicit AppLibrary(const QString &absolutePath);

    [[nodiscard]] Entry entry() const { return m_entry; }
    [[nodiscard]] QString errorString() const { return m_error; }

private:
    std::unique_ptr<QLibrary> m_library;
    Entry m_entry = nullptr;
    QString m_error;
};

} // namespace runner
