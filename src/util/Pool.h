#pragma once

#include "platform/runtime/Runtime.h"

#include <utility>
#include <vector>

namespace mq {

/// The life cycle of an object that is reused through a Pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Gives the object back to the pool of its class.
    virtual void toPool() = 0;
    /// The object leaves the pool.
    virtual void activate() = 0;
    /// The object enters the pool: drop references and reset.
    virtual void clear() = 0;
    /// The pool discards the object; it is never used again.
    virtual void destroy() = 0;
};

/// Keeps a bounded number of IPoolable objects for reuse, last in, first out.
/// Giving an object back twice is not detected: it would be handed out twice.
template <class T> class Pool final : public Object {
public:
    /// With `autoClear` the stored objects are destroyed once none has come back for `autoClearTimeout` milliseconds.
    explicit Pool(int maxSize = 256, bool autoClear = false, int autoClearTimeout = 300)
        : _maxSize(maxSize), _autoClear(autoClear), _autoClearTimeout(autoClearTimeout)
    {
    }

    Ref<T> pop()
    {
        if (_items.empty())
            _items.push_back(create<T>());
        Ref<T> item = std::move(_items.back());
        _items.pop_back();
        item->activate();
        return item;
    }

    void push(Ref<T> item)
    {
        if (!item)
            return;
        item->clear();
        if (size() < _maxSize)
            _items.push_back(std::move(item));
        else
            item->destroy();
        if (_autoClear)
            restartAutoClear();
    }

    void clear()
    {
        for (const Ref<T>& item : std::exchange(_items, {}))
            item->destroy();
    }

    void dispose()
    {
        runtime::cancel(_autoClearTimeoutId);
        clear();
    }

    int size() const { return static_cast<int>(_items.size()); }

private:
    void restartAutoClear()
    {
        runtime::cancel(_autoClearTimeoutId);
        if (_autoClearTimeout > 0)
            _autoClearTimeoutId = runtime::setTimeout(_autoClearTimeout, {this, &Pool::clear});
        else
            clear();
    }

    int _maxSize;
    bool _autoClear;
    int _autoClearTimeout;
    runtime::TimerId _autoClearTimeoutId = 0;
    std::vector<Ref<T>> _items;
};

/// A bare, unbounded stack of objects for reuse. It calls nothing on them: whoever gives one back resets it first.
template <class T> class SimplePool final {
public:
    Ref<T> pop()
    {
        ++_balance;
        if (_list.empty())
            return create<T>();
        Ref<T> item = std::move(_list.back());
        _list.pop_back();
        return item;
    }

    void push(Ref<T> item)
    {
        --_balance;
        _list.push_back(std::move(item));
    }

    /// Objects taken minus objects given back.
    int balance() const { return _balance; }

    /// Hands over the stored objects and starts the balance afresh.
    std::vector<Ref<T>> clear()
    {
        _balance = 0;
        return std::exchange(_list, {});
    }

private:
    std::vector<Ref<T>> _list;
    int _balance = 0;
};

} // namespace mq
