#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <stdexcept>

namespace zeph {

/// A file by path, as the dialogs and the upload code pass it around; the file need not exist.
struct FileHandle {
    QString path;

    [[nodiscard]] QString name() const { return QFileInfo(path).fileName(); }
    /// The length in bytes; 0 for a missing file.
    [[nodiscard]] qint64 length() const { return QFileInfo(path).size(); }
    /// The whole content; throws std::runtime_error when the file cannot be read.
    [[nodiscard]] QByteArray readAll() const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(("cannot read " + path).toStdString());
        }
        return file.readAll();
    }
    friend bool operator==(const FileHandle &, const FileHandle &) = default;
};

} // namespace zeph
