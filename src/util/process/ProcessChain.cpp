#include "util/process/ProcessChain.h"

#include <utility>

namespace mq {

double ProcessChain::getProgress() const
{
    return weightedProgress(false);
}

double ProcessChain::weightedProgress(bool countStartedAsDone) const
{
    if (!_isStarted)
        return 0;
    if (_items.empty())
        return 1;
    double reached = 0;
    double total = 0;
    for (const Item& item : _items) {
        reached += item.weight * (countStartedAsDone && item.isExecuted ? 1 : item.process->getProgress());
        total += item.weight;
    }
    return total == 0 ? 0 : reached / total;
}

void ProcessChain::addItem(Ref<IAsyncProcess> process, std::string name, int weight)
{
    if (!_isStarted)
        _items.push_back({std::move(process), std::move(name), weight});
}

void ProcessChain::start()
{
    _isStarted = true;
    startReadyItems();
}

void ProcessChain::stop()
{
    for (const Item& item : std::exchange(_items, {}))
        item.process->kill();
}

void ProcessChain::startReadyItems()
{
    // A step that ends at once may have made an earlier one ready. Any step may also kill the chain, which empties it.
    for (bool needsPass = true; std::exchange(needsPass, false);) {
        for (std::size_t index = 0; index < _items.size(); ++index) {
            if (!_items[index].isExecuted && isReady(index) && startItem(index)) {
                markDone(index);
                needsPass = true;
            }
        }
    }
    if (_doneCount == _items.size())
        finish();
}

/// True when the step has ended at once; otherwise it will report its end.
bool ProcessChain::startItem(std::size_t index)
{
    _items[index].isExecuted = true;
    const auto onItemDone = [this, index] {
        markDone(index);
        startReadyItems();
    };
    const Ref<IAsyncProcess> process = _items[index].process;
    return process->execute({this, onItemDone}, true, syncChildren(), syncChildren());
}

void ProcessChain::markDone(std::size_t index)
{
    if (!isKilled() && !std::exchange(_items[index].isDone, true))
        ++_doneCount;
}

} // namespace mq
