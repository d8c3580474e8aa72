#pragma once

#include <utility>
#include <vector>

namespace mq {

/// A stack of `width` × `depth` elements that drops its oldest element when it is full. It is stored as `width` rows,
/// each allocated when first written. `T{}` stands for "no element".
template <class T> class LazyStack {
public:
    static constexpr int DEFAULT_SIDE = 64;

    explicit LazyStack(int width = DEFAULT_SIDE, int depth = DEFAULT_SIDE)
        : _rows(validSide(width)), _depth(validSide(depth))
    {
    }

    /// Gives the element that had to make room, if any.
    T push(T element)
    {
        T dropped = std::exchange(slot(_size), std::move(element));
        if (_size < capacity())
            ++_size;
        else
            _oldest = position(1);
        return dropped;
    }

    /// Takes out the newest element.
    T pop() { return isEmpty() ? T{} : std::exchange(slot(--_size), T{}); }

    /// The element `index` places after the oldest; none for an index that holds nothing.
    T getElementByIndex(int index) const
    {
        if (index < 0 || index >= _size)
            return T{};
        const int at = position(index);
        return _rows[at / _depth][at % _depth];
    }

    T lastElement() const { return getElementByIndex(maxElementIndex()); }
    bool isEmpty() const { return _size == 0; }
    int maxElementIndex() const { return _size - 1; }
    int capacity() const { return static_cast<int>(_rows.size()) * _depth; }

    /// A live view of all slots of a stack, oldest element first. It must not outlive the stack.
    class DataVector {
    public:
        explicit DataVector(const LazyStack& stack) : _stack(&stack) {}

        T operator[](int index) const { return _stack->getElementByIndex(index); }
        int size() const { return _stack->capacity(); }

    private:
        const LazyStack* _stack;
    };

    DataVector getDataVector() const { return DataVector(*this); }

private:
    static constexpr int MIN_SIDE = 4;

    static int validSide(int side) { return side < MIN_SIDE ? DEFAULT_SIDE : side; }

    int position(int index) const { return (_oldest + index) % capacity(); }

    T& slot(int index)
    {
        const int at = position(index);
        std::vector<T>& row = _rows[at / _depth];
        row.resize(_depth);
        return row[at % _depth];
    }

    std::vector<std::vector<T>> _rows;
    int _depth;
    int _oldest = 0;
    int _size = 0;
};

} // namespace mq
