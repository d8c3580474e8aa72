#include "platform/core/Ref.h"

#include "platform/core/Error.h"

namespace mq {

namespace detail {

void releaseLast(Lifetime* lifetime)
{
    if (lifetime->strong > 0)
        return;
    if (lifetime->alive) {
        // Dead before the destructor runs, so that nothing it triggers calls back into the object.
        lifetime->alive = false;
        ++lifetime->weak;
        lifetime->destroy(lifetime->object);
        --lifetime->weak;
    }
    if (lifetime->strong == 0 && lifetime->weak == 0) {
        if (lifetime->freeShared)
            lifetime->freeShared(lifetime);
        else
            delete lifetime;
    }
}

Lifetime* lifetimeOf(const Object* object)
{
    return object ? object->_lifetime : nullptr;
}

Hold<true> adopt(Lifetime* lifetime, void* object, void (*destroy)(void*))
{
    lifetime->object = object;
    lifetime->destroy = destroy;
    // The count that a Lifetime is born with protected the object during construction; the Hold takes it over.
    --lifetime->strong;
    return Hold<true>(lifetime);
}

Hold<true> adoptPlain(void* object, void (*destroy)(void*))
{
    return adopt(new Lifetime, object, destroy);
}

void initialize(Object& object)
{
    object.init();
}

void throwEmptyRef()
{
    throw Error("Cannot access a missing object");
}

} // namespace detail

Object::Object() : _lifetime(new detail::Lifetime) {}

Object::~Object()
{
    // Still alive here only when no Ref destroyed it: it lived on the stack, or its constructor threw.
    if (_lifetime->alive) {
        _lifetime->alive = false;
        --_lifetime->strong;
        detail::releaseLast(_lifetime);
    }
}

} // namespace mq
