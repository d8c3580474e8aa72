#include "game/logicServer/rules/TargetRoster.h"

#include "game/logicServer/GameLogic.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace mq::battle {

namespace {

constexpr std::size_t FEW_UNITS = 32;
/// The id table has at least twice as many slots as units, so that most ids are found at their first slot.
constexpr std::size_t ID_SLOTS_A_UNIT = 2;
constexpr std::size_t FEWEST_ID_SLOTS = 8;

} // namespace

bool TargetRoster::IdTable::make(const UnitList& units, const UnitList& buildings)
{
    const std::size_t count = units.size() + buildings.size();
    std::size_t size = FEWEST_ID_SLOTS;
    while (size < ID_SLOTS_A_UNIT * count)
        size *= 2;
    shift = 64 - std::countr_zero(size);
    slots.assign(size, nullptr);
    const std::size_t mask = size - 1;
    // The first that has an id keeps its slot: the units come first, each list in its order.
    for (const UnitList* list : {&units, &buildings}) {
        for (const Ref<Unit>& unit : *list) {
            const std::optional<std::int64_t> key = keyOf(unit->id);
            if (!key)
                return false;
            std::size_t slot = slotOf(*key);
            while (slots[slot] && (*slots[slot])->id != unit->id)
                slot = (slot + 1) & mask;
            if (!slots[slot])
                slots[slot] = &unit;
        }
    }
    return true;
}

void TargetRoster::beginStep()
{
    _isKept = _isKept || _isValid;
    _isValid = false;
    _idsToCheck = true;
    _isActive = true;
}

void TargetRoster::endStep()
{
    beginStep();
    _isActive = false;
}

void TargetRoster::invalidate()
{
    _isValid = false;
    _isKept = false;
    _isOrderedById = {};
    _byId.reset();
    _idsToCheck = true;
}

void TargetRoster::replace(const Unit& unit, std::size_t position)
{
    if (position >= _entries.size() || _entries[position].unit != &unit) {
        const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.unit == &unit; });
        if (found == _entries.end())
            return;
        position = static_cast<std::size_t>(found - _entries.begin());
    }
    copyPosition(unit, position, true);
}

const Ref<Unit>* TargetRoster::byIdFirstInStep(const GameLogic& logic, double id)
{
    if (std::exchange(_idsToCheck, false) && (_byId || _isOrderedById[0] || _isOrderedById[1]))
        checkIds(logic);
    const std::array<const UnitList*, 2> lists{&logic.gameState->units, &logic.gameState->buildings};
    // Even a few units are asked for several times a step, and a walk through them costs more than the table.
    if (!_byId)
        indexIds(logic);
    if (_byId.value_or(false))
        return _idTable.find(id);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const UnitList& list = *lists[i];
        // The first of one id, as in a walk of the list; but a long list that is in order is halved.
        const auto found = list.size() > FEW_UNITS && isOrderedById(logic, i, list)
                               ? std::ranges::lower_bound(list, id, {}, [](const Ref<Unit>& unit) { return unit->id; })
                               : std::ranges::find_if(list, [&](const Ref<Unit>& unit) { return unit->id == id; });
        if (found != list.end() && (*found)->id == id)
            return &*found;
    }
    return nullptr;
}

void TargetRoster::indexIds(const GameLogic& logic)
{
    checkIds(logic);
    _byId = _idTable.make(logic.gameState->units, logic.gameState->buildings);
}

bool TargetRoster::isOrderedById(const GameLogic& logic, std::size_t index, const UnitList& list)
{
    std::optional<bool>& isOrdered = _isOrderedById[index];
    if (!isOrdered) {
        checkIds(logic);
        isOrdered = std::ranges::adjacent_find(list, [](const Ref<Unit>& unit, const Ref<Unit>& next) {
                        return !(unit->id < next->id);
                    }) == list.end();
    }
    return *isOrdered;
}

void TargetRoster::build(const GameLogic& logic)
{
    _entries.clear();
    _ownSeats.clear();
    _slots.clear();
    for (Enemies& enemies : _enemiesOf)
        enemies.clear();
    // In place: a copy would allocate for every long id.
    _players[0] = logic.worldState->players[0];
    _players[1] = logic.worldState->players[1];
    _isPlaced = logic.gameState->units.size() + logic.gameState->buildings.size() > FEW_TO_PLACE;
    logic.gameState->forEachUnitAndBuilding([&](const Ref<Unit>& unit) {
        const Entry entry{unit.get(), &logic.libByUnit(*unit)};
        const auto index = static_cast<std::uint32_t>(_entries.size());
        _entries.push_back(entry);
        // A unit that neither player owns is the enemy of both.
        const std::size_t ownSeat = seatOf(logic, unit->owner);
        _ownSeats.push_back(static_cast<std::uint8_t>(ownSeat));
        std::array<std::uint32_t, SEATS> slots{ABSENT, ABSENT};
        for (std::size_t seat = 0; seat < SEATS; ++seat) {
            if (seat == ownSeat)
                continue;
            Enemies& enemies = _enemiesOf[seat];
            if (!_isPlaced) {
                slots[seat] = static_cast<std::uint32_t>(enemies.entries.size());
                enemies.entries.push_back(entry);
                if (index < logic.gameState->units.size())
                    enemies.firstBuilding = enemies.entries.size();
                continue;
            }
            slots[seat] = static_cast<std::uint32_t>(enemies.places.size());
            enemies.places.push_back(placeOf(entry, index));
        }
        _slots.push_back(slots);
    });
    for (Enemies& enemies : _enemiesOf) {
        enemies.layLanes();
        enemies.measure(logic.gameState->units.size());
        enemies.placeOnGrid(logic, fewEnemies());
    }
    _library = logic.libraries.unit;
    _unitCount = logic.gameState->units.size();
    _isValid = true;
    _isKept = false;
}

bool TargetRoster::refresh(const GameLogic& logic)
{
    _isKept = false;
    const std::size_t count = logic.gameState->units.size() + logic.gameState->buildings.size();
    if (count != _entries.size() || !hasSameSeats(logic) || logic.libraries.unit != _library)
        return false;
    // Read once: every unit of every step is compared with them, and the writes below could be to them as far as the
    // compiler knows.
    const std::array<std::string_view, SEATS> players{logic.worldState->players[0], logic.worldState->players[1]};
    const std::uint8_t* const ownSeats = _ownSeats.data();
    // The pads and where the buildings begin stay what they were while each entry keeps its kind and the units their
    // number.
    bool isMeasured = logic.gameState->units.size() == _unitCount;
    // The ids are compared here too, where every unit is read anyway, when they are still to be checked this step
    // against as many as were noted: only read, since a walk that stops early must leave them for `checkIds`.
    const bool comparesIds = _idsToCheck && _idBits.size() == count;
    const std::uint64_t* const idBits = _idBits.data();
    std::uint64_t idDifferences = 0;
    std::size_t position = 0;
    for (const UnitList* list : {&logic.gameState->units, &logic.gameState->buildings}) {
        for (const Ref<Unit>& held : *list) {
            Unit& unit = *held;
            if (comparesIds)
                idDifferences |= std::bit_cast<std::uint64_t>(unit.id) ^ idBits[position];
            const std::size_t ownSeat = ownSeats[position];
            // With two different players, a unit owned by the one of its seat has that seat still; one that neither
            // owned is still the enemy of both while it is owned by neither.
            const bool keepsSeat = ownSeat == NO_SEAT
                                       ? !isSamePlayer(unit.owner, players[0]) && !isSamePlayer(unit.owner, players[1])
                                       : isSamePlayer(unit.owner, players[ownSeat]);
            if (!keepsSeat)
                return false;
            Entry& entry = _entries[position];
            // The library is the one that the kind came from, and it gives an id the kind of that id, whatever unit
            // asks.
            const bool keepsKind = entry.kind->id == unit.libId;
            const bool keepsEntry = entry.unit == &unit && keepsKind;
            if (!keepsEntry) {
                isMeasured = isMeasured && keepsKind;
                entry = {&unit, keepsKind ? entry.kind : &logic.libByUnit(unit)};
                if (!_isPlaced)
                    copyEntry(position);
            }
            // Positions change between steps, in the collisions if nowhere else; the radius only with the kind.
            if (_isPlaced && keepsEntry)
                copyPosition(unit, position, false);
            else if (_isPlaced)
                copyPlace(position);
            ++position;
        }
    }
    for (Enemies& enemies : _enemiesOf) {
        if (!isMeasured)
            enemies.measure(logic.gameState->units.size());
        if (enemies.isOnGrid) {
            enemies.displaced.clear();
            enemies.largestRadius = 0;
            enemies.placeOnGrid(logic, fewEnemies());
        }
    }
    _unitCount = logic.gameState->units.size();
    _isValid = true;
    // Every list where it was, with the ids that were noted: what `checkIds` would find, and so nothing to forget.
    if (comparesIds && idDifferences == 0 && isWhereIdsWere(logic))
        _idsToCheck = false;
    return true;
}

bool TargetRoster::isWhereIdsWere(const GameLogic& logic) const
{
    const UnitList& units = logic.gameState->units;
    const UnitList& buildings = logic.gameState->buildings;
    return _idLists[0] == std::pair{units.data(), units.size()} &&
           _idLists[1] == std::pair{buildings.data(), buildings.size()};
}

void TargetRoster::copyEntry(std::size_t position)
{
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        if (const std::uint32_t slot = _slots[position][seat]; slot != ABSENT)
            _enemiesOf[seat].entries[slot] = _entries[position];
    }
}

void TargetRoster::copyPlace(std::size_t position)
{
    const Entry& entry = _entries[position];
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        if (const std::uint32_t slot = _slots[position][seat]; slot != ABSENT)
            _enemiesOf[seat].put(slot, placeOf(entry, position));
    }
}

bool TargetRoster::hasSameSeats(const GameLogic& logic) const
{
    const std::vector<std::string>& players = logic.worldState->players;
    return isSamePlayer(players[0], _players[0]) && isSamePlayer(players[1], _players[1]) &&
           !isSamePlayer(players[0], players[1]);
}

void TargetRoster::checkIds(const GameLogic& logic)
{
    const std::array<const UnitList*, 2> lists{&logic.gameState->units, &logic.gameState->buildings};
    const std::size_t count = lists[0]->size() + lists[1]->size();
    bool isSame = count == _idBits.size();
    if (!isSame)
        _idBits.resize(count);
    // Any bit that differs stays set: asked at every step, so without a branch an id.
    std::uint64_t differences = 0;
    std::uint64_t* const bits = _idBits.data();
    std::size_t position = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const UnitList& list = *lists[i];
        const std::pair<const Ref<Unit>*, std::size_t> where{list.data(), list.size()};
        isSame = isSame && where == _idLists[i];
        _idLists[i] = where;
        for (const Ref<Unit>& unit : list) {
            // By bits, so that an id that is not a number is the same as itself.
            const auto now = std::bit_cast<std::uint64_t>(unit->id);
            differences |= now ^ bits[position];
            bits[position++] = now;
        }
    }
    // The table and the orders say only which place of a list holds which id.
    if (!isSame || differences != 0) {
        _isOrderedById = {};
        _byId.reset();
    }
}

void TargetRoster::Enemies::clear()
{
    entries.clear();
    places.clear();
    firstBuilding = 0;
    displaced.clear();
    largestRadius = 0;
}

void TargetRoster::Enemies::layLanes()
{
    const std::size_t count = places.size();
    // Four are read at a time, so the lanes go on to a whole four; what stands past the places is never taken.
    const std::size_t padded = (count + LANE_WIDTH - 1) / LANE_WIDTH * LANE_WIDTH;
    xs.assign(padded, 0);
    ys.assign(padded, 0);
    squares.assign(padded, 0);
    for (std::size_t i = 0; i < count; ++i)
        put(i, places[i]);
}

void TargetRoster::Enemies::measure(std::size_t unitCount)
{
    if (!places.empty()) {
        const auto isUnit = [&](const Place& place) { return place.entry < unitCount; };
        firstBuilding = static_cast<std::size_t>(std::ranges::partition_point(places, isUnit) - places.begin());
    }
    largestPads = {-Infinity, -Infinity};
    const auto offer = [&](std::size_t index, double pad) {
        double& largest = largestPads[index < firstBuilding ? 0 : 1];
        // Not a number is no pad.
        if (pad > largest)
            largest = pad;
    };
    for (std::size_t i = 0; i < places.size(); ++i)
        offer(i, places[i].pad);
    for (std::size_t i = 0; i < entries.size(); ++i)
        offer(i, padOf(entries[i].kind->collisionRadius));
}

void TargetRoster::Enemies::placeOnGrid(const GameLogic& logic, std::size_t few)
{
    isOnGrid = places.size() > few;
    if (!isOnGrid)
        return;
    for (const Place& place : places) {
        // Not a number is no radius. The few towers are looked at in every search, so that the squares searched need
        // room for a troop's radius only.
        if (place.radius > largestRadius && !isOutsized(place.radius))
            largestRadius = place.radius;
    }
    std::vector<Dot>& at = grid.scratchPoints();
    at.clear();
    for (const Place& place : places)
        at.emplace_back(place.x, place.y);
    grid.build(logic.field.sizeX, logic.field.sizeY, CELL_SIZE, at);
    isDisplaced.assign(places.size(), 0);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (isOutsized(places[i].radius)) {
            isDisplaced[i] = 1;
            displaced.push_back(static_cast<std::uint32_t>(i));
        }
    }
    found.reset(places.size());
    squared.resize(places.size());
}

void TargetRoster::Enemies::moved(std::size_t index)
{
    if (!isOnGrid || isDisplaced[index] || grid.isPlacedAt(index, {places[index].x, places[index].y}))
        return;
    isDisplaced[index] = 1;
    displaced.push_back(static_cast<std::uint32_t>(index));
}

std::size_t TargetRoster::seatOf(const GameLogic& logic, std::string_view owner)
{
    static_assert(NO_SEAT == GameLogic::NO_SEAT);
    return logic.seatOf(owner);
}

#ifndef NDEBUG
void TargetRoster::checkPlaces() const
{
    for (const Enemies& enemies : _enemiesOf) {
        for (std::size_t i = 0; i < enemies.places.size(); ++i) {
            const Place& place = enemies.places[i];
            const Entry& entry = _entries[place.entry];
            const Unit& unit = *entry.unit;
            const Place now = placeOf(entry, place.entry);
            // Compared by bits: a position that is not a number is still the same position.
            const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
            const double laneX = place.isUntargetable ? NaN : place.x;
            if (bits(now.x) != bits(place.x) || bits(now.y) != bits(place.y) ||
                now.isUntargetable != place.isUntargetable || bits(enemies.xs[i]) != bits(laneX) ||
                bits(enemies.ys[i]) != bits(place.y))
                throw Error("Unit " + numberToString(unit.id) + " changed out of its own turn");
            if (place.held.unit != entry.unit || place.held.kind != entry.kind)
                throw Error("Unit " + numberToString(unit.id) + " has a place that names another entry");
        }
    }
}
#endif

} // namespace mq::battle
