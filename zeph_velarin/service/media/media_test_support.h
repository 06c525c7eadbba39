#pragma once

#include "error_reporting/error_reporter.h"

#include <QColor>
#include <QImage>
#include <QStringList>

namespace media_test {

/// Counts what reaches error reporting.
class RecordingReporter final : public error_reporting::ErrorReporter {
public:
    explicit RecordingReporter(QStringList &hints)
        : m_hints(hints)
    {
    }
    void captureFailure(const error_reporting::FailureInfo &, const QString &hint, const QString &) override
    {
        m_hints.append(hint);
    }
    void setUser(std::optional<error_reporting::ReportUser>) override {}
    [[nodiscard]] std::optional<error_reporting::ReportUser> user() const override { return std::nullopt; }
    void setTag(const QString &, const QString &) override {}

private:
    QStringList &m_hints;
};

/// A picture whose left half is red and right half blue, to tell crops apart.
inline QImage twoColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, x < width / 2 ? QColor(Qt::red) : QColor(Qt::blue));
        }
    }
    return image;
}

} // namespace media_test
