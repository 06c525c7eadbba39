#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// "创建或加入域": two choices, back and "跳过".
class CreateOrAddAreaPageLogin final : public QWidget {
    Q_OBJECT
public:
    CreateOrAddAreaPageLogin(std::function<void()> onCreate, std::function<void()> onJoin, std::function<void()> onBack,
                             std::function<void()> onSkip, QWidget *parent = nullptr);
};

} // namespace zeph
