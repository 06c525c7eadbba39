#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class MicrophoneTester;

/// The microphone test: the tester's button and its 46 marks, following the mixer's testing
/// flag and level; the button starts or stops the mixer's test.
class MicrophoneTesterRow final : public QWidget {
    Q_OBJECT
public:
    explicit MicrophoneTesterRow(MixerContext context, QWidget *parent = nullptr);
    [[nodiscard]] MicrophoneTester *tester() const { return m_tester; }

private:
    MicrophoneTester *m_tester = nullptr;
};

} // namespace zeph
