/*
 * Tracks the tutorial as two step numbers: the highest one completed and the lowest one in the
 * library above it. load() derives both from the stored records, and setLastCompleteStep() moves
 * them on by one library entry. A next step of 0 means that none is left.
 */
#include "game/data/PlayerTutorialData.h"

#include "game/GameSYS.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/papi/IAttributionManager.h"
#include "root/LaunchConfig.h"

#include <algorithm>

namespace mq::game {

namespace {

// Only library items with a botStruct count as battles.
int countBattlesUpTo(int step)
{
    return static_cast<int>(std::ranges::count_if(TutorialLibrary::instance()->list(), [step](const auto& item) {
        return item->botStruct && item->step <= step;
    }));
}

} // namespace

void PlayerTutorialData::load(const DataProxy& game)
{
    _lastCompleteStep = 0;
    // The records may come in any order, as the highest step wins; ids that the library does not
    // know are skipped.
    for (const DataProxy& record : game.getChild("tutorial").getList("steps", true)) {
        const int id = record.getInt();
        // Stored accounts rely on the ids 7 and 8 counting as 6.
        if (const auto item = TutorialLibrary::instance()->getItem(id == 7 || id == 8 ? 6 : id))
            _lastCompleteStep = std::max(_lastCompleteStep, item->step);
    }
    findNextStep();
}

int PlayerTutorialData::nextStep() const
{
    const bool isOn = ControlLibrary::instance()->showTutorial && !app::LaunchConfig::instance().skipTutorial;
    return isOn ? _nextStep : 0;
}

void PlayerTutorialData::setLastCompleteStep()
{
    // Reads the field and not nextStep(), so progress is kept even while the tutorial is switched
    // off.
    if (_nextStep == 0)
        return;
    _lastCompleteStep = _nextStep;
    findNextStep();
    if (_nextStep == 0 && GameSYS::attributionManager)
        GameSYS::attributionManager->setTutorComplete(
            TutorialLibrary::instance()->getItemByStep(_lastCompleteStep)->id);
    onNextTutorialStepComplete.send();
}

int PlayerTutorialData::allBattlesCount() const
{
    return countBattlesUpTo(std::numeric_limits<int>::max());
}

int PlayerTutorialData::winBattlesCount() const
{
    return countBattlesUpTo(_lastCompleteStep);
}

void PlayerTutorialData::findNextStep()
{
    // Neither sorted nor consecutive steps are required: with steps 5, 1 and 3 and the last
    // completed one 1, the result is 3.
    _nextStep = 0;
    for (const auto& item : TutorialLibrary::instance()->list())
        if (item->step > _lastCompleteStep && (_nextStep == 0 || item->step < _nextStep))
            _nextStep = item->step;
}

} // namespace mq::game
