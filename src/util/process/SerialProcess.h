#pragma once

#include "util/process/ProcessChain.h"

namespace mq {

/// Runs its steps one after another. Names are labels only; weights shape the progress.
///
///     const auto chain = create<SerialProcess>();
///     chain->addAsyncFunc({this, &Game::loadArt});
///     chain->addFunc({this, &Game::buildScreens});
///     chain->execute({this, &Game::onReady});
class SerialProcess final : public ProcessChain {
public:
    void addProcess(Ref<IAsyncProcess> process, std::string name = {}, int weight = 1);
    void addFunc(const Handler<>& func, std::string name = {}, int weight = 1);
    void addAsyncFunc(const AsyncFunc& func, const Supplier<double>& getProgressFunc = {},
                      const Handler<>& killFunc = {}, std::string name = {}, int weight = 1);
    void addDelayedProcess(const ProcessFactory& factory, std::string name = {}, int weight = 1);

    /// Ends the running asynchronous step, as the handler given to its function does.
    void onAsyncFuncDone();

private:
    bool isReady(std::size_t index) const override { return index == doneCount(); }
};

} // namespace mq
