#pragma once

#include <memory>

namespace zeph {

class CardDataSource;
class ImageSource;
class UserSource;
class VideoFrameSource;

/// What views show people, pictures, profile cards and video frames from. The start-up code
/// makes it once from the session and hands it to the page builders, which pass it (or the one
/// source a view uses) down to the views they build; a test builds its own.
struct ViewSources {
    UserSource &users;
    ImageSource &images;
    CardDataSource &cards;
    /// Shared: a composer keeps it for as long as it takes a frame.
    std::shared_ptr<VideoFrameSource> frames;
};

} // namespace zeph
