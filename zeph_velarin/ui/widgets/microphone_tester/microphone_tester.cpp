#include "ui/widgets/microphone_tester/microphone_tester.h"

#include "uikit/buttons/button.h"
#include "ui/widgets/microphone_tester/microphone_tester_bar.h"

#include <QHBoxLayout>

#include <cmath>

namespace zeph {

namespace {
constexpr int kTesterButtonWidth = MicrophoneTester::kWidth - MicrophoneTester::kGap
    - MicrophoneTesterBar::kSegments * MicrophoneTesterItem::kWidth
    - (MicrophoneTesterBar::kSegments - 1) * MicrophoneTesterBar::kGap;
const QString kStart = QStringLiteral("开始试麦");
const QString kStop = QStringLiteral("停止测试");
} // namespace

MicrophoneTester::MicrophoneTester(Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("microphoneTester"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    ui::ButtonProps props;
    props.text = kStart;
    props.width = kTesterButtonWidth;
    props.height = 32;
    m_button = new ui::Button(props, this);
    m_button->setObjectName(QStringLiteral("microphoneTesterButton"));
    m_bar = new MicrophoneTesterBar(this);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    row->addWidget(m_bar, 0, Qt::AlignVCenter);
    setFixedWidth(kWidth);
    apply();
}

int MicrophoneTester::litCountFor(double level)
{
    if (!std::isfinite(level)) {
        return 0;
    }
    return static_cast<int>(std::floor(std::clamp(level, 0.0, 1.0) * MicrophoneTesterBar::kSegments));
}

void MicrophoneTester::setLevel(double level)
{
    m_level = level;
    apply();
}

void MicrophoneTester::setTesting(bool testing)
{
    m_testing = testing;
    apply();
}

int MicrophoneTester::litCount() const
{
    return m_bar->litCount();
}

void MicrophoneTester::apply()
{
    ui::ButtonProps props = m_button->props();
    props.text = m_testing ? kStop : kStart;
    // The callbacks are read when clicked: a click may change the testing flag.
    props.action = [this] {
        const auto callback = m_testing ? m_callbacks.stop : m_callbacks.start;
        if (callback) {
            callback();
        }
    };
    m_button->setProps(props);
    m_bar->setLitCount(m_testing ? litCountFor(m_level) : 0);
}

} // namespace zeph
