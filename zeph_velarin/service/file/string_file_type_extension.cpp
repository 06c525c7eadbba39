#include "service/file/string_file_type_extension.h"

namespace zeph {

const QStringList &StringFileTypeExtension::imageExtensions()
{
    static const QStringList list{".webp", ".png", ".jpg", ".jpeg", ".gif", ".bmp"};
    return list;
}

const QStringList &StringFileTypeExtension::videoExtensions()
{
    static const QStringList list{".mp4", ".mov", ".mkv"};
    return list;
}

const QStringList &StringFileTypeExtension::audioExtensions()
{
    static const QStringList list{".mp3", ".wav", ".m4a"};
    return list;
}

bool StringFileTypeExtension::checkExtension(const QString &text, const QStringList &extensions)
{
    const QString lower = text.toLower();
    return std::any_of(extensions.begin(), extensions.end(), [&](const QString &e) { return lower.endsWith(e); });
}

} // namespace zeph
