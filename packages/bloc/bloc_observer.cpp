#include "bloc/bloc_observer.h"

namespace bloc {

namespace {

std::shared_ptr<BlocObserver> &installed()
{
    static std::shared_ptr<BlocObserver> observer = std::make_shared<BlocObserver>();
    return observer;
}

} // namespace

BlocObserver::~BlocObserver() = default;
void BlocObserver::onCreate(const BlocBase &) {}
void BlocObserver::onEvent(const BlocBase &, const ValueRef &) {}
void BlocObserver::onChange(const BlocBase &, const Change &) {}
void BlocObserver::onTransition(const BlocBase &, const Transition &) {}
void BlocObserver::onError(const BlocBase &, const std::exception_ptr &) {}
void BlocObserver::onClose(const BlocBase &) {}

BlocObserver &observer()
{
    return *installed();
}

void setObserver(std::shared_ptr<BlocObserver> observer)
{
    installed() = observer ? std::move(observer) : std::make_shared<BlocObserver>();
}

} // namespace bloc
