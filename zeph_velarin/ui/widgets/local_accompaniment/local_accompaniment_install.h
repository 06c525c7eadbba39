#pragma once

class QWidget;

namespace zeph {

class HolderAccompanimentMenu;
class MainBlocsProvider;
struct VoiceDetailSlots;

/// Puts `LocalAccompanimentButton` into the own voice card's place of `places` (unless the switch
/// ZEPH_DEV_DISABLED_LOCAL_ACCOMPANIMENT is "true"), over the tree's accompaniment holder.
void installLocalAccompanimentButton(VoiceDetailSlots &places);

/// The send bar's accompaniment menu over the tree's holder, without a parent or a view yet (the
/// add-on button that takes it sets both); null when the tree has no accompaniment holder.
[[nodiscard]] HolderAccompanimentMenu *accompanimentMenuFor(MainBlocsProvider *tree);

} // namespace zeph
