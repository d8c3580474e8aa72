/*
 * Fills a chain of steps that wait for one another by name, and tells the chain which may start.
 * Each add method ends in addProcess(), which records a named step's index in the chain. The
 * requirements are kept beside the steps, in _itemsByName. start() checks them all, and from then
 * on ProcessChain asks isReady() for the steps not yet started, pass after pass.
 */
#include "util/process/ConditionalProcess.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace mq {

void ConditionalProcess::addProcess(Ref<IAsyncProcess> process, const std::string& name, int weight)
{
    // The size before addItem() is the index the step is about to get: 2 when two are there
    // already. A repeated name throws before the step is added.
    if (!name.empty() && !_itemsByName.try_emplace(name, NamedItem{.index = items().size()}).second)
        throw Error("name '" + name + "' is already used!");
    addItem(std::move(process), name, weight);
}

void ConditionalProcess::addFunc(const Handler<>& func, const std::string& name, int weight)
{
    addProcess(create<FuncProcess>(func), name, weight);
}

void ConditionalProcess::addAsyncFunc(const AsyncFunc& func, const std::string& name, int weight,
                                      const Supplier<double>& getProgressFunc, const Handler<>& killFunc)
{
    addProcess(create<AsyncFuncProcess>(func, getProgressFunc, killFunc), name, weight);
}

void ConditionalProcess::addDelayedProcess(const ProcessFactory& factory, const std::string& name, int weight)
{
    addProcess(create<DelayedProcess>(factory), name, weight);
}

void ConditionalProcess::addDependencies(const std::string& name, const std::vector<std::string>& requiredNames)
{
    NamedItem& item = itemByName(name);
    item.requiredNames.insert(requiredNames.begin(), requiredNames.end());
    // No step is recorded under an empty name, so one left in the set would make start() throw.
    item.requiredNames.erase("");
}

void ConditionalProcess::removeDependencies(const std::string& name, const std::vector<std::string>& requiredNames)
{
    NamedItem& item = itemByName(name);
    for (const std::string& required : requiredNames)
        item.requiredNames.erase(required);
}

std::vector<std::string> ConditionalProcess::unfinishedItemNames() const
{
    std::vector<std::string> names;
    for (const Item& item : items()) {
        if (!item.isDone && !item.name.empty())
            names.push_back(item.name);
    }
    return names;
}

int ConditionalProcess::getUnfinishedItemsCount() const
{
    // Gives 0 once kill() has emptied the chain.
    return static_cast<int>(std::ranges::count(items(), false, &Item::isDone));
}

void ConditionalProcess::start()
{
    // A misspelt dependency throws here instead of leaving the chain waiting for good.
    for (const auto& [name, item] : _itemsByName) {
        for (const std::string& required : item.requiredNames)
            itemByName(required);
    }
    ProcessChain::start();
}

bool ConditionalProcess::isReady(std::size_t index) const
{
    const std::string& name = items()[index].name;
    const auto hasEnded = [this](const std::string& required) {
        return items().at(_itemsByName.at(required).index).isDone;
    };
    // Without requirements all_of is true and the step need not wait. With two, of which one has
    // ended, it is false until a later pass finds both done.
    return name.empty() || std::ranges::all_of(_itemsByName.at(name).requiredNames, hasEnded);
}

ConditionalProcess::NamedItem& ConditionalProcess::itemByName(const std::string& name)
{
    const auto found = _itemsByName.find(name);
    if (found == _itemsByName.end())
        throw Error("item not found by name: " + name);
    return found->second;
}

} // namespace mq
