#pragma once

#include "util/process/ProcessChain.h"

#include <map>
#include <set>

namespace mq {

/// Starts each step as soon as the steps it depends on have ended. Steps that depend on each other never start.
class ConditionalProcess final : public ProcessChain {
public:
    /// A name can be used once. A step without one can neither have dependencies nor be one.
    void addProcess(Ref<IAsyncProcess> process, const std::string& name = {}, int weight = 1);
    void addFunc(const Handler<>& func, const std::string& name = {}, int weight = 1);
    void addAsyncFunc(const AsyncFunc& func, const std::string& name = {}, int weight = 100,
                      const Supplier<double>& getProgressFunc = {}, const Handler<>& killFunc = {});
    void addDelayedProcess(const ProcessFactory& factory, const std::string& name = {}, int weight = 1);

    /// The step `name` must exist now, the required ones by the time of execute().
    void addDependencies(const std::string& name, const std::vector<std::string>& requiredNames);
    void removeDependencies(const std::string& name, const std::vector<std::string>& requiredNames);

    double progress() const { return getProgress(); }
    /// The progress that the chain will show once the steps running now have ended.
    double getProgressAfterCurrentItemLoaded() const { return weightedProgress(true); }
    std::vector<std::string> unfinishedItemNames() const;
    /// Counts the steps without a name too.
    int getUnfinishedItemsCount() const;

private:
    struct NamedItem {
        std::size_t index = 0;
        std::set<std::string> requiredNames;
    };

    void start() override;
    bool isReady(std::size_t index) const override;
    NamedItem& itemByName(const std::string& name);

    std::map<std::string, NamedItem> _itemsByName;
};

} // namespace mq
