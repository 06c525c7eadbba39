#pragma once

#include <QString>
#include <QStringList>

namespace zeph {

/// The image converter that ships beside the application, run in-process. It understands
/// exactly the two command lines the client builds, and nothing else:
///   SRC -coalesce -repage 0x0 -resize P% -crop WxH!+X+Y! -define webp:lossless=true OUT
///   SRC -coalesce -repage 0x0 -resize WxH -define webp:lossless=true OUT
/// The first scales by P percent and crops; the second fits into W x H keeping the aspect ratio.
/// Both read SRC as a picture file (its content decides the format, never a prefix of the name),
/// take the first frame and write OUT as lossless WebP. Exit code 0 means success.
class ImageConverter {
public:
    struct Outcome {
        int exitCode = 0;
        QString errorOutput;
    };

    [[nodiscard]] static Outcome run(const QStringList &arguments);
};

} // namespace zeph
