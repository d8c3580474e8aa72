/*
 * Registers the libraries of static data and hands each its part of the server's answer. Adding a
 * library can do three things: put its name into the request filter, pass it to the linking
 * manager, and append it to the list that loading later walks. One name therefore serves as both
 * the key asked for and the key read back.
 */
#include "game/lib/LibraryList.h"

#include "game/lib/AchiLibrary.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/AssetLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/FileLibrary.h"
#include "game/lib/HackLibrary.h"
#include "game/lib/LevelLibrary.h"
#include "game/lib/LocaleLoadHelper.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/NewsLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/PVEBotLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/lib/RegionLibrary.h"
#include "game/lib/SoundLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/linkedData/LinkedDataManager.h"

namespace mq::game {

void BaseLibraryList::addLibrary(Ref<ILibrary> library, bool requested)
{
    if (requested)
        _filter.set(library->name(), Value::object());
    // Decided by the object's own type: a library that also implements `ILinkedData`, such as
    // `ArenaLibrary`, is picked up here without a separate registration.
    if (auto linked = library.as<ILinkedData>())
        LinkedDataManager::instance()->addItem(std::move(linked));
    // The reference is moved away here, so this has to follow the uses of `library` above.
    _libraries.push_back(std::move(library));
}

void BaseLibraryList::load(const DataProxy& data)
{
    for (const auto& library : _libraries) {
        const DataProxy member = data.getChild(library->name(), true);
        // A missing member must not reach `load`, which replaces what a library holds. Skipping it
        // lets an answer with only some of the members update just those.
        if (member.value().hasValue())
            library->load(member);
    }
}

LibraryList::LibraryList()
{
    // The order of these calls is the order of loading, and each string has to match the member's
    // key in the answer.
    addLibrary(create<ControlLibrary>("control"));
    addLibrary(create<LocaleLoadHelper>("locale"));
    addLibrary(create<AssetLibrary>("assets"));
    addLibrary(create<CardAdaptedLibrary>("card"));
    addLibrary(create<SoundLibrary>("sound"));
    addLibrary(create<FileLibrary>("file"));
    addLibrary(create<LevelLibrary>("level"));
    addLibrary(create<ArenaLibrary>("arena"));
    addLibrary(create<BalanceAdaptedLibrary>("balance"));
    addLibrary(create<UnitAdaptedLibrary>("unit"));
    addLibrary(create<SpeedClassAdaptedLibrary>("speedClass"));
    addLibrary(create<RarityLibrary>("rarity"));
    addLibrary(create<HackLibrary>("hack"));
    addLibrary(create<ChestLibrary>("chest"));
    addLibrary(create<RegionLibrary>("region"));
    addLibrary(create<NewsLibrary>("news"));
    addLibrary(create<AchiLibrary>("achievement"));
    addLibrary(create<TutorialLibrary>("tutorial"));
    addLibrary(create<PVEBotLibrary>("pveBot"));
    addLibrary(create<MarketLibrary>("market"));
    addLibrary(create<PVEArenaLibrary>("pveArena"));

    // Loaded straight from the embedded data and not added to the list, so it is neither requested
    // nor reached by `load`.
    create<FieldAdaptedLibrary>("field")->load(DataProxy(battle::FieldLibrary::embeddedData()));
}

} // namespace mq::game
