#pragma once

class QWidget;

namespace zeph {

class MainBlocsProvider;
class VoiceChannelDetailBloc;

/// The collapse hint over `detail`: "不再提示" and "我知道了" go to the holder, which the hint
/// follows. Null without a holder.
[[nodiscard]] QWidget *buildVoicePromptDialog(VoiceChannelDetailBloc *detail);
/// The same over the tree's voice detail holder.
[[nodiscard]] QWidget *buildVoicePromptDialog(MainBlocsProvider &tree);

} // namespace zeph
