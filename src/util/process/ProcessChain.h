#pragma once

#include "util/process/Steps.h"

#include <string>
#include <vector>

namespace mq {

/// What the three chains share. A chain starts each step, in the order of addition, as soon as isReady() allows, and
/// ends when all have ended. Steps added after execute() neither run nor count.
class ProcessChain : public BaseProcess {
public:
    /// The mean of the steps' progress, by weight; 0 before execute().
    double getProgress() const override;

protected:
    struct Item {
        Ref<IAsyncProcess> process;
        std::string name;
        int weight = 1;
        bool isExecuted = false;
        bool isDone = false;
    };

    virtual bool isReady(std::size_t index) const = 0;

    void start() override;
    void addItem(Ref<IAsyncProcess> process, std::string name, int weight);
    const std::vector<Item>& items() const { return _items; }
    std::size_t doneCount() const { return _doneCount; }
    double weightedProgress(bool countStartedAsDone) const;

private:
    void stop() override;
    void startReadyItems();
    bool startItem(std::size_t index);
    void markDone(std::size_t index);

    std::vector<Item> _items;
    std::size_t _doneCount = 0;
    bool _isStarted = false;
};

} // namespace mq
