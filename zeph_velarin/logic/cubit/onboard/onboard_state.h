#pragma once

#include <QString>

namespace zeph {

enum class OnboardPage { discover, areaDetail, voiceChannel, musicBotSendBar, invitationRewards };

/// How far the user got through each guide: the next step to show; past the last step (9999
/// included) the guide is done and nothing is shown.
struct OnBoardState {
    /// Every step before the progress is loaded.
    static constexpr int kNotLoaded = 9999;

    int discoverStep = kNotLoaded;
    int detailStep = kNotLoaded;
    int voiceChannelStep = kNotLoaded;
    int musicRobotSendBarStep = kNotLoaded;
    int invitationRewardsStep = kNotLoaded;
    bool voiceDialogHasShownOnce = false;

    friend bool operator==(const OnBoardState &, const OnBoardState &) = default;

    /// Every guide at its first step.
    [[nodiscard]] static OnBoardState firstSteps();
    /// The stored form posted to the server, keys in their fixed order.
    [[nodiscard]] QString toJson() const;
    /// `current` with the five steps read from the stored text; none when the text is no JSON
    /// object. A missing or null step is done (9999), except the invitation rewards tip (1).
    [[nodiscard]] static bool readSteps(const QString &text, OnBoardState &current);
};

} // namespace zeph
