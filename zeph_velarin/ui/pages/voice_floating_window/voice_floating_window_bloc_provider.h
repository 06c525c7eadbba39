#pragma once

#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include <QWidget>

#include <memory>

namespace zeph {

class CachedAreaBloc;
class FloatingWindowTooltipCubit;

/// Gives the floating page its own tooltip holder and, while the user's voice channel's area
/// has a cached holder, that area's holder (followed on every voice state).
class VoiceFloatingWindowBlocProvider final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *(VoiceFloatingWindowBlocProvider &provider)>;

    VoiceFloatingWindowBlocProvider(VoiceFloatingContext context, Build build, QWidget *parent = nullptr);
    ~VoiceFloatingWindowBlocProvider() override;

    [[nodiscard]] FloatingWindowTooltipCubit &tooltip() const { return *m_tooltip; }
    [[nodiscard]] const VoiceFloatingContext &context() const { return m_context; }
    /// The cached holder of the voice channel's area, null when none.
    [[nodiscard]] const std::shared_ptr<CachedAreaBloc> &areaBloc() const { return m_area; }

private:
    void follow();

    VoiceFloatingContext m_context;
    FloatingWindowTooltipCubit *m_tooltip;
    std::shared_ptr<CachedAreaBloc> m_area;
};

} // namespace zeph
