#pragma once

#include "platform/core/Value.h"

#include <vector>

namespace mq::battle {

class FieldTable;

/// What one ability of one unit or player remembers from step to step. An ability that remembers nothing uses this
/// class as it is.
class AbilityState {
public:
    /// The ability id, which decides the class of the state. Unit and player abilities are numbered apart.
    const int libId;

    explicit AbilityState(int abilityId) : libId(abilityId) {}
    AbilityState(const AbilityState&) = default;
    virtual ~AbilityState() = default;

    /// The state of a unit ability, of the class that the record's `libId` names.
    static Ref<AbilityState> createFor(const Value& record);

    virtual Ref<AbilityState> clone() const { return create<AbilityState>(*this); }
    virtual void parse(const Value& record);
    Value toJSON() const;
    virtual void describe(FieldTable& table);
};

/// Gives a state class its id and its clone().
template <class State, int Id, class Base = AbilityState> class AbilityStateOf : public Base {
public:
    static constexpr int ID = Id;

    Ref<AbilityState> clone() const override { return create<State>(static_cast<const State&>(*this)); }

private:
    friend State;
    AbilityStateOf() : Base(Id) {}
};

/// The first state of that class in a unit's or player's list; empty when there is none.
template <class State, class List> Ref<State> findAbilityState(const List& abilities)
{
    for (const auto& state : abilities) {
        if (state->libId == State::ID)
            return state.template as<State>();
    }
    return nullptr;
}

} // namespace mq::battle
