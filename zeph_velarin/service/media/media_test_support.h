#pragma once

#include "error_reporting/error_reporter.h"
#include "support/recording_reporter.h"

#include <QColor>
#include <QImage>
#include <QStringList>

namespace media_test {

using test_support::RecordedReports;
using test_support::RecordingReporter;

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
