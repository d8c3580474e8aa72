#pragma once

#include "platform/core/Value.h"

#include <array>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
    /// Makes this state a copy of the other, in its own memory, when both are of one class and one id; otherwise
    /// changes nothing and says no.
    virtual bool copyFrom(const AbilityState& other)
    {
        return typeid(other) == typeid(AbilityState) && other.libId == libId;
    }
    virtual void parse(const Value& record);
    Value toJSON() const;
    virtual void describe(FieldTable& table);

protected:
    /// Only a whole state is assigned, through copyFrom() and to one of its own class, so the id is already the same.
    /// A class between this one and a state's own keeps its assignment protected as well: a state assigned as a part
    /// of another class would be neither.
    AbilityState& operator=(const AbilityState&) { return *this; }
};

/// Gives a state class its id, its clone() and its copyFrom().
template <class State, int Id, class Base = AbilityState> class AbilityStateOf : public Base {
public:
    static constexpr int ID = Id;

    Ref<AbilityState> clone() const override { return create<State>(static_cast<const State&>(*this)); }
    bool copyFrom(const AbilityState& other) override
    {
        if (typeid(other) != typeid(State))
            return false;
        static_cast<State&>(*this) = static_cast<const State&>(other);
        return true;
    }

private:
    friend State;
    AbilityStateOf() : Base(Id) {}
};

/// Makes `record` a copy of `other` whose ability states are its own, as a clone would be. The states that `record`
/// has and nobody else holds are written over where they are of the same class as the other's at their place: a copy
/// into a record of the same kind then makes no new ones.
template <class Record> void copyWithOwnStates(Record& record, const Record& other)
{
    // Held aside while the rest is copied, so that the copy of the list does not let them go. Records with more states
    // than this make new ones for the rest.
    constexpr std::size_t HELD_ASIDE = 4;
    using StateRef = typename decltype(record.abilities)::value_type;
    using State = std::remove_reference_t<decltype(*std::declval<const StateRef&>())>;
    std::array<StateRef, HELD_ASIDE> own;
    const std::size_t held = record.abilities.size() < HELD_ASIDE ? record.abilities.size() : HELD_ASIDE;
    for (std::size_t i = 0; i < held; ++i)
        own[i] = std::move(record.abilities[i]);
    record = other;
    for (std::size_t i = 0; i < record.abilities.size(); ++i) {
        StateRef& state = record.abilities[i];
        if (i < held && own[i].useCount() == 1 && own[i]->copyFrom(*state))
            state = std::move(own[i]);
        else
            state = state->clone().template as<State>();
    }
}

/// Makes each of `own` a copy of the state at its place in `other`, where there are as many, nobody else holds any of
/// `own`, and each is of the same class as the other's at its place. Says whether it did; when it did not, some of
/// `own` may have been written over already, which `copyWithOwnStates` then writes over again.
template <class StateRef> bool copyStatesInPlace(std::vector<StateRef>& own, const std::vector<StateRef>& other)
{
    if (own.size() != other.size())
        return false;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (own[i].useCount() != 1 || !own[i]->copyFrom(*other[i]))
            return false;
    }
    return true;
}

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
