#include "app_theme/app_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace app_theme {
namespace {

const QString kInterfaceFont = QStringLiteral("Noto Sans CJK SC");
const QString kEmojiFont = QStringLiteral("Noto Color Emoji");

// Where Debian's fonts-noto-cjk and fonts-noto-color-emoji put the files, for platforms whose
// font database does not scan the system folders.
const char *const kInterfaceFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};
const char *const kEmojiFiles[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};

bool ensureFamily(const QString &family, const auto &files)
{
    if (QFontDatabase::hasFamily(family)) {
        return true;
    }
    for (const char *path : files) {
        if (QFile::exists(QString::fromLatin1(path))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
    }
    return QFontDatabase::hasFamily(family);
}

} // namespace

bool AppFonts::ensureRegistered()
{
    static const bool registered = [] {
        const bool interface = ensureFamily(kInterfaceFont, kInterfaceFiles);
        ensureFamily(kEmojiFont, kEmojiFiles);
        // The alias names resolve to the real families; the emoji font backs every missing glyph.
        QFont::insertSubstitutions(interfaceFamily, {kInterfaceFont, kEmojiFont});
        QFont::insertSubstitutions(emojiFamily, {kEmojiFont});
        return interface;
    }();
    return registered;
}

QStringList AppFonts::families()
{
    return {interfaceFamily, emojiFamily};
}

} // namespace app_theme
