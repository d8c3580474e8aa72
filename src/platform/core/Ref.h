#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace mq {

class Object;
template <class T> class Ref;
template <class T> class Weak;
template <class T, class... Args> Ref<T> create(Args&&... args);

namespace detail {

/// The counts behind one object. It outlives the object while anybody still observes it, so its address identifies
/// the object even after death.
struct Lifetime {
    int strong = 1;
    int weak = 0;
    bool alive = true;
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
    /// Frees the memory that the lifetime shares with its object; null where the lifetime has memory of its own.
    void (*freeShared)(Lifetime*) = nullptr;
};

/// A plain object and its counts in one piece of memory, which lasts until the last observer lets go.
template <class T> struct SharedBlock : Lifetime {
    alignas(T) std::byte storage[sizeof(T)];
};

/// The untyped half of Ref and Weak: one strong or weak count, held for as long as this lives.
template <bool Strong> class Hold {
public:
    constexpr Hold() = default;
    explicit Hold(Lifetime* lifetime);
    Hold(const Hold& other) : Hold(other._lifetime) {}
    Hold(Hold&& other) noexcept : _lifetime(other._lifetime) { other._lifetime = nullptr; }
    ~Hold();

    void swap(Hold& other) noexcept
    {
        Lifetime* mine = _lifetime;
        _lifetime = other._lifetime;
        other._lifetime = mine;
    }
    Hold& operator=(Hold other) noexcept
    {
        swap(other);
        return *this;
    }

    Lifetime* lifetime() const { return _lifetime; }
    bool alive() const { return _lifetime && _lifetime->alive; }

private:
    Lifetime* _lifetime = nullptr;
};

void releaseLast(Lifetime* lifetime);

template <bool Strong> Hold<Strong>::Hold(Lifetime* lifetime) : _lifetime(lifetime)
{
    if (lifetime)
        ++(Strong ? lifetime->strong : lifetime->weak);
}

template <bool Strong> Hold<Strong>::~Hold()
{
    if (_lifetime && --(Strong ? _lifetime->strong : _lifetime->weak) == 0)
        releaseLast(_lifetime);
}

Lifetime* lifetimeOf(const Object* object);
Hold<true> adopt(Lifetime* lifetime, void* object, void (*destroy)(void*));
Hold<true> adoptPlain(void* object, void (*destroy)(void*));
void initialize(Object& object);
[[noreturn]] void throwEmptyRef();

} // namespace detail

/// The base of everything that owns handlers or hands out references to itself. Interfaces do not derive from it:
/// a class derives from Object once and from as many interfaces as it likes.
///
/// An Object may also live on the stack or inside another object. Its handlers and Weaks then end with it as usual,
/// but a Ref cannot keep it alive.
class Object {
public:
    Object();
    /// A copy is a new object: references and handlers stay with the source.
    Object(const Object&) : Object() {}
    // Copies nothing, so assigning an object to itself is as harmless as any other assignment.
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

protected:
    /// Called by create() once the whole object stands: the place for building views, subscribing and virtual calls.
    virtual void init() {}

private:
    friend detail::Lifetime* detail::lifetimeOf(const Object*);
    friend void detail::initialize(Object&);

    detail::Lifetime* _lifetime;
};

/// Shared ownership of an object made by create(). T may be incomplete, an interface or a plain struct.
/// Dereferencing an empty Ref throws Error.
template <class T> class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    /// Another reference to an Object that is already owned, `this` for one.
    template <class U>
        requires(std::is_convertible_v<U*, T*> && std::is_convertible_v<U*, const Object*>)
    Ref(U* object) : _object(object), _hold(detail::lifetimeOf(object))
    {
    }

    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : _object(other._object), _hold(static_cast<detail::Hold<true>&&>(other._hold))
    {
        other._object = nullptr;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _object(other._object), _hold(other._hold)
    {
    }

    /// Points at `part`, a base or a member of what `whole` owns, and keeps the whole alive.
    template <class U> Ref(const Ref<U>& whole, T* part) : _object(part), _hold(part ? whole._hold.lifetime() : nullptr)
    {
    }

    /// The old object is released last, so its destructor already sees the new value here.
    Ref& operator=(Ref other) noexcept
    {
        _object = other._object;
        _hold.swap(other._hold);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const
    {
        if (!_object)
            detail::throwEmptyRef();
        return _object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _object != nullptr; }
    void reset() { *this = nullptr; }
    /// How many Refs share the object; 0 for an empty one.
    int useCount() const { return _hold.lifetime() ? _hold.lifetime()->strong : 0; }

    /// The same object as a U, or empty when it is none.
    template <class U> Ref<U> as() const { return Ref<U>(*this, dynamic_cast<U*>(_object)); }
    template <class U> bool is() const { return dynamic_cast<const U*>(_object) != nullptr; }

    template <class U> bool operator==(const Ref<U>& other) const { return _object == other._object; }
    bool operator==(const T* other) const { return _object == other; }

private:
    template <class> friend class Ref;
    template <class> friend class Weak;
    friend class HandlerBase;
    template <class U, class... Args> friend Ref<U> create(Args&&...);

    Ref(T* object, detail::Hold<true> hold) : _object(object) { _hold.swap(hold); }

    T* _object = nullptr;
    detail::Hold<true> _hold;
};

template <class T> Ref(T*) -> Ref<T>;

/// Observes an object without keeping it alive; reads as empty once it has died.
template <class T> class Weak {
public:
    constexpr Weak() = default;
    constexpr Weak(std::nullptr_t) {}

    template <class U>
        requires(std::is_convertible_v<U*, T*> && std::is_convertible_v<U*, const Object*>)
    Weak(U* object) : _object(object), _hold(detail::lifetimeOf(object))
    {
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(const Ref<U>& ref) : _object(ref._object), _hold(ref._hold.lifetime())
    {
    }

    T* get() const { return _hold.alive() ? _object : nullptr; }
    Ref<T> lock() const { return _hold.alive() ? Ref<T>(_object, detail::Hold<true>(_hold.lifetime())) : Ref<T>(); }
    /// Holds the object for the length of the call; throws when it is gone.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return _hold.alive(); }
    void reset() { *this = nullptr; }

    bool operator==(const T* other) const { return get() == other; }

private:
    T* _object = nullptr;
    detail::Hold<false> _hold;
};

template <class T> Weak(T*) -> Weak<T>;
template <class T> Weak(Ref<T>) -> Weak<T>;

/// Constructs a T and, when it is an Object, calls its init().
template <class T, class... Args> Ref<T> create(Args&&... args)
{
    using Made = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Object, T>) {
        auto* object = new Made(static_cast<Args&&>(args)...);
        void (*destroy)(void*) = [](void* dying) { delete static_cast<Made*>(dying); };
        Ref<T> ref(object, detail::adopt(detail::lifetimeOf(object), object, destroy));
        detail::initialize(*object);
        return ref;
    } else {
        // One allocation instead of two: the battle's records are made and let go of by the hundred at each rollback.
        using Block = detail::SharedBlock<Made>;
        auto* block = new Block;
        Made* object = nullptr;
        try {
            object = ::new (static_cast<void*>(block->storage)) Made(static_cast<Args&&>(args)...);
        } catch (...) {
            delete block;
            throw;
        }
        block->freeShared = [](detail::Lifetime* lifetime) { delete static_cast<Block*>(lifetime); };
        void (*destroy)(void*) = [](void* dying) { static_cast<Made*>(dying)->~Made(); };
        return Ref<T>(object, detail::adopt(block, object, destroy));
    }
}

} // namespace mq
