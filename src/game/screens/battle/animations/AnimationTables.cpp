/*
 * Turns a unit's library id and colour into a ready animation, and the id of a shooting unit into
 * the animation of its shot. Unit ids are tried in a fixed order: the table of plain troops, the
 * few troops with effects of their own, the buildings, and last the spells. Each step opens its
 * asset file through Art, takes the armatures it needs in the form that the animation class
 * expects, and hands them to that class. An id that no step knows gives nullptr, so callers must
 * be ready for it.
 */
#include "game/screens/battle/animations/AnimationTables.h"

#include "frameworks/gpu/SimpleMultiAtlasMC.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/animations/buildings/BeamBuildingAnimation.h"
#include "game/screens/battle/animations/buildings/CreepTowerAnimation.h"
#include "game/screens/battle/animations/buildings/GunAnimation.h"
#include "game/screens/battle/animations/buildings/InfernoAnimation.h"
#include "game/screens/battle/animations/buildings/ManaGenAnimation.h"
#include "game/screens/battle/animations/buildings/TeslaBuildingAnimation.h"
#include "game/screens/battle/animations/projectiles/CommonProjectileAnimation.h"
#include "game/screens/battle/animations/projectiles/GargoyleProjectileAnimations.h"
#include "game/screens/battle/animations/spells/BombAnimation.h"
#include "game/screens/battle/animations/spells/BoulderAnimation.h"
#include "game/screens/battle/animations/spells/ChainLightingAnimation.h"
#include "game/screens/battle/animations/spells/MeteorAnimation.h"
#include "game/screens/battle/animations/spells/MissilesAnimation.h"
#include "game/screens/battle/animations/spells/StunMagicAnimation.h"
#include "game/screens/battle/animations/spells/TritonSphereAnimation.h"
#include "game/screens/battle/animations/troops/EarthElementalUnitAnimation.h"
#include "game/screens/battle/animations/troops/IceMageUnitAnimation.h"

namespace mq::game {

namespace {

// Opened without a colour throughout. Where an effect differs by colour, the armature's name
// carries it, as in "lightning_beam_blue/vfx".
constexpr std::string_view TOP_VFX = "top VFX";
// Opened with the unit's colour throughout, so its armature names are the same for all colours.
constexpr std::string_view BUILDINGS = "buildings";

/// A loaded asset file, and the four forms in which one of its armatures can be played.
class Art {
public:
    explicit Art(std::string_view file, std::string_view color = "none") : library(AssetsByUnit::getAsset(file, color))
    {
    }

    Ref<display::MultiAtlasMC> frames(const std::string& armature, double scale = 1) const
    {
        return fill(create<display::SimpleMultiAtlasMC>(), armature, scale);
    }

    Ref<display::MultiAtlasMC> skeletal(const std::string& armature, double scale = 1) const
    {
        return fill(create<display::MultiAtlasMC>(), armature, scale);
    }

    // The scale goes to the clip's display object, not to the returned StarMC itself.
    Ref<display::StarMC> clip(const std::string& armature, double scale = 1) const
    {
        const Ref<display::StarMC> made = createSimpleStarMC(library, armature);
        made->display()->setScale(scale);
        return made;
    }

    // Takes no scale, unlike the other three; a caller that needs another size scales the finished
    // animation, as buildEarthElemental() does.
    Ref<DirectionalAnimation> facing(std::string_view armature, bool isSimple = true) const
    {
        const auto made = create<DirectionalAnimation>(isSimple);
        made->load(*library, std::string(armature));
        return made;
    }

    // Public because beam pools and the meteor's tail particles are made from the library itself
    // rather than from a finished clip.
    const Ref<display::ExternalAssetLibrary> library;

private:
    // The container passed in decides the form: frames() and skeletal() differ in nothing else.
    // The scale is set on the container, so it covers the armature added to it.
    Ref<display::MultiAtlasMC> fill(const Ref<display::MultiAtlasMC>& container, const std::string& armature,
                                    double scale) const
    {
        container->add(*library, armature);
        container->setScale(scale);
        return container;
    }
};

// Troops

struct Troop {
    // Matched against the unit's library id. Ids must be unique here, since the search stops at
    // the first match.
    int id;
    // Passed on to DirectionalAnimation; only the entries that set it to false depart from the
    // default.
    bool isSimple = true;
    std::string_view file;
    /// Given for a file that exists once for each colour; any other holds one armature a colour, named after it.
    std::string_view armature;
};

// Troops that need nothing beyond a StandardUnitAnimation. An id listed here is found before the
// switches in buildUnitAnimation() and buildBuilding(), so a troop with a builder of its own must
// stay out, as 25 to 27 do.
constexpr Troop TROOPS[] = {
    {.id = 5, .file = "Warrior"},
    {.id = 6, .file = "Marksman"},
    {.id = 7, .file = BUILDINGS, .armature = "creep/unit"},
    {.id = 8, .file = "Devourer", .armature = "unit"},
    {.id = 9, .file = "Sniper"},
    {.id = 10, .file = "Gargoyle", .armature = "unit"},
    {.id = 11, .file = "Marauder"},
    {.id = 12, .file = "Fallen Angel"},
    {.id = 13, .file = "Fanatic"},
    {.id = 14, .file = "Reaper", .armature = "unit"},
    {.id = 15, .file = "Triton"},
    {.id = 16, .isSimple = false, .file = "Scout"},
    {.id = 17, .isSimple = false, .file = "Executioner"},
    {.id = 18, .file = "Beholders"},
    {.id = 19, .file = "Phoenix", .armature = "unit"},
    {.id = 20, .file = "Brawler", .armature = "unit"},
    {.id = 21, .file = "Berserkers"},
    {.id = 22, .file = "Dread Knigth"},
    {.id = 23, .file = "Bear Rider"},
    {.id = 24, .file = "Fire Mage"},
    {.id = 28, .file = "Sharpshooter"},
    {.id = 61, .file = "Ruiner", .armature = "unit"},
    {.id = 62, .file = "Reaver"},
};

Ref<BaseUnitAnimation> buildTroop(const Troop& troop, std::string_view color)
{
    // The colour is used either as the armature's name or to choose the file, never both. For
    // "blue", id 5 plays the armature "blue" of the one file "Warrior", while id 8 plays "unit"
    // from the blue file of "Devourer".
    return create<StandardUnitAnimation>(troop.armature.empty()
                                             ? Art(troop.file).facing(color, troop.isSimple)
                                             : Art(troop.file, color).facing(troop.armature, troop.isSimple));
}

Ref<BaseUnitAnimation> buildIceMage(std::string_view color)
{
    // One file serves all colours: only the body's armature is named after the colour, and the two
    // effects are shared.
    const Art art("Ice Mage");
    return create<IceMageUnitAnimation>(art.facing(color), art.frames("ef_front"), art.frames("ef_back"));
}

/// Large and small crumble in a cloud of the same size.
Ref<BaseUnitAnimation> buildEarthElemental(std::string_view color, double scale)
{
    const Art art("Earth Elemental", color);
    // The inverse scale cancels the one set on the whole animation below: at 0.5 the cloud is made
    // at 2, and 2 * 0.5 gives 1 again. The scale must therefore not be zero.
    const auto animation = create<EarthElementalUnitAnimation>(art.facing("unit"), art.frames("vfx", 1 / scale));
    animation->setScale(scale);
    return animation;
}

// Buildings

constexpr double SMALL_PULSE = 0.7;

// The armature is looked up in the top effects file, so a colour has to be part of its name. A
// constant beam is asked for by the inferno alone; the lightning beams pass false.
Ref<BeamAnimation> buildBeam(const std::string& armature, bool isConstant)
{
    const auto beam = create<BeamAnimation>();
    beam->load(AssetsByUnit::getBeamPool(Art(TOP_VFX).library, armature), isConstant);
    return beam;
}

Ref<BeamAnimation> buildLightningBeam(std::string_view color)
{
    const Ref<BeamAnimation> beam = buildBeam("lightning_beam_" + std::string(color) + "/vfx", false);
    // Additive blending brightens what lies behind the beam instead of covering it.
    beam->setBlendMode(gpu::BlendMode::Add);
    return beam;
}

// Main and side towers differ only in the body's armature and the size of the pulse at their base;
// beam and impact are the same for both.
Ref<BaseUnitAnimation> buildTower(std::string_view color, const std::string& body, double pulseScale)
{
    const Art art(BUILDINGS, color);
    return create<BeamBuildingAnimation>(art.frames(body), buildLightningBeam(color),
                                         Art(TOP_VFX).clip("lightning_impact_" + std::string(color) + "/vfx"),
                                         art.frames("base_vfx/vfx", pulseScale));
}

Ref<BaseUnitAnimation> buildGun(std::string_view color, const std::string& name, bool hasFlash)
{
    const Art art(BUILDINGS, color);
    // The name is the prefix of both armatures: "ballista" needs "ballista/bld" and
    // "ballista/bld2" in the coloured file. Without a flash the animation is given nullptr, so
    // GunAnimation has to cope with that.
    return create<GunAnimation>(art.facing(name + "/bld"), art.clip(name + "/bld2"),
                                hasFlash ? art.frames("gun_vfx/vfx") : nullptr);
}

Ref<BaseUnitAnimation> buildInferno(std::string_view color)
{
    const Art art(BUILDINGS, color);
    // Body and pulse come from the coloured file, while beam and impact have one look for all
    // colours.
    return create<InfernoAnimation>(art.frames("inferno/bld"), buildBeam("inferno_beam/vfx", true),
                                    Art(TOP_VFX).clip("inferno_impact/vfx"),
                                    create<EyePulseAnimation>(art.clip("inferno_vfx/pulse/vfx")));
}

// Here nullptr means "not a building", and buildUnitAnimation() then goes on to the spells. A new
// building needs an id that no spell uses, or it would hide that spell.
Ref<BaseUnitAnimation> buildBuilding(int id, std::string_view color)
{
    // Opens the file only when called, so an id that matches no case asks for no asset.
    const auto frames = [&](const std::string& armature, double scale = 1) {
        return Art(BUILDINGS, color).frames(armature, scale);
    };
    switch (id) {
    case battle::UnitLibrary::MAIN_TOWER:
        return buildTower(color, "base1/bld", 1);
    case battle::UnitLibrary::SIDE_TOWER:
        return buildTower(color, "base2/bld", SMALL_PULSE);
    case 29:
        return create<IdleAnimation>(frames("house_scout/bld"));
    case 30:
        // The figure on the tower is the same armature that the troop table gives to unit 7.
        return create<CreepTowerAnimation>(Art(BUILDINGS, color).facing("creep/unit"), frames("tower_creep/bld"));
    case 31:
        return create<IdleAnimation>(frames("house_creep/bld"));
    case 32:
        return create<IdleAnimation>(frames("house_berserk/bld"));
    case 33:
        return buildGun(color, "tower_gun", true);
    case 34:
        return buildGun(color, "ballista", false);
    case 35:
        return create<TeslaBuildingAnimation>(frames("tesla/bld"), buildLightningBeam(color),
                                              frames("base_vfx/vfx", SMALL_PULSE));
    case 36:
        return buildInferno(color);
    case 37:
        return create<ManaGenAnimation>(frames("mana/bld"), Art(TOP_VFX).skeletal("managen/vfx"));
    case 38:
        return buildGun(color, "tower_mortar", true);
    default:
        return nullptr;
    }
}

// Spells

double effectSize(int id)
{
    // The scale of a spell's effect clips comes from the unit's library data, so that data resizes
    // them without a change here. The id must exist in the library, as it is required, not
    // searched for.
    return UnitAdaptedLibrary::instance()->require(id).dsEffectSize;
}

Ref<BaseUnitAnimation> buildMissiles(int id)
{
    // All clips are made up front: each shell takes one "vfx1", one "vfx3" and seven tails, so a
    // single cast holds 10 * 9 = 90 of them. Raising either number multiplies that cost.
    constexpr int SHELLS = 10;
    constexpr int TAILS = 7;
    const Art art("missiles");
    std::vector<Ref<MisslesAnimationShellItem>> shells(SHELLS);
    // Taken by reference, because the vector starts out with empty entries that are filled in
    // place.
    for (Ref<MisslesAnimationShellItem>& shell : shells) {
        shell = create<MisslesAnimationShellItem>(art.clip("vfx1"), art.skeletal("vfx3", effectSize(id)));
        for (int tail = 0; tail < TAILS; ++tail)
            shell->addTails(art.clip("vfx2"));
    }
    return create<MissilesAnimation>(shells);
}

Ref<BaseUnitAnimation> buildMeteor(int id)
{
    const Art art("Meteor");
    // The item is filled completely before MeteorAnimation receives it. Only "vfx1" and "vfx2"
    // follow the library's effect size; the flash and the ball keep their own.
    const auto meteor = create<MeteorItem>();
    meteor->flashMC = art.skeletal("vfx6");
    meteor->ballMC = art.clip("vfx3");
    meteor->explotionMC = art.skeletal("vfx1", effectSize(id));
    meteor->craterMC = art.skeletal("vfx2", effectSize(id));
    meteor->craterDelay = 150;
    meteor->addTailParticle(art.library, "vfx4", 0.2);
    meteor->addTailParticle(art.library, "vfx5", 0.55);
    return create<MeteorAnimation>(meteor);
}

Ref<BaseUnitAnimation> buildSphere()
{
    const Art art("Triton Sphere");
    return create<TritonSphereAnimation>(create<MisslesAnimationShellItem>(art.clip("vfx1"), art.frames("vfx2")));
}

Ref<BaseUnitAnimation> buildChainLightning(int id)
{
    const Art art("chainLighting");
    const auto* strike = AnimUtil::getAbilityLibById<battle::TargetedDamageAbilityLibItem>(id);
    ChainLightingAnimation::Clips bolts;
    ChainLightingAnimation::Clips explosions;
    // The body runs before the test, so there is at least one bolt and one explosion, even if the
    // unit lacks the ability or has no targets set. With numTargets at 3 it makes three of each,
    // and a fraction is cut off. Both lists grow together and so stay equally long.
    do {
        bolts.push_back(art.skeletal("lighting"));
        explosions.push_back(art.skeletal("shine", effectSize(id)));
    } while (strike && std::ssize(bolts) < trunc32(strike->numTargets));
    return create<ChainLightingAnimation>(bolts, explosions, art.skeletal("cloud"));
}

Ref<BaseUnitAnimation> buildBomb(const Art& art, const char* show, const char* main, const char* explosion,
                                 double explosionDelay)
{
    return create<BombAnimation>(art.frames(show), art.frames(main), art.frames(explosion), explosionDelay);
}

// The last step of the search for a unit: nullptr from here is what the caller of
// buildUnitAnimation() gets. The colour matters only to case 60.
Ref<BaseUnitAnimation> buildSpell(int id, std::string_view color)
{
    switch (id) {
    case 39:
        return buildMissiles(id);
    case 40:
        return buildMeteor(id);
    case 41:
        return buildSphere();
    case 42:
        return buildChainLightning(id);
    case 43:
        return create<MagicAnimation>(Art("ray").skeletal("vfx1"), 2.1, Art("ray").skeletal("vfx2"), true);
    case 44:
        return create<MagicAnimation>(Art("ground VFX").frames("haste/vfx"), 2.2);
    case 45:
        return create<StunMagicAnimation>(Art("stun").frames("vfx1"), 2.8, Art("stun").frames("vfx2"));
    case 46:
        return create<BoulderAnimation>(Art("boulder").skeletal("vfx2"), Art("boulder").skeletal("vfx1"));
    case 48:
        return create<MagicAnimation>(Art("blizzard").frames("vfx1"), 2.8, Art("blizzard").frames("vfx2"));
    case 55:
        return buildBomb(Art("Brawler Bomb"), "vfx1", "vfx2", "vfx3", -500);
    case 60:
        // Only the first of the three clips depends on the colour; any colour other than "blue"
        // gets "vfx1".
        return buildBomb(Art("Phoenix Egg"), color == "blue" ? "vfx2" : "vfx1", "vfx3", "vfx4", -725);
    default:
        return nullptr;
    }
}

// Shots

Ref<BaseProjectileAnimation> buildBolt(double scale)
{
    const Art art(TOP_VFX);
    // The scale applies to the flying clip alone, so bolts of all sizes end in the same impact.
    return create<CommonProjectileAnimation>(art.clip("balista_projectile/vfx", scale),
                                             art.frames("balista_impact/vfx"), true);
}

Ref<BaseProjectileAnimation> buildBullet(double scale)
{
    const Art art(TOP_VFX);
    // Shares its impact with the bolts, again at its natural size whatever the scale of the
    // bullet.
    return create<CommonProjectileAnimation>(art.clip("scout_projectile/vfx", scale), art.frames("balista_impact/vfx"));
}

// Flight and impact are scaled apart, so that the impact can follow the splash radius while the
// shell keeps its size.
Ref<BaseProjectileAnimation> buildShell(double scale, double impactScale)
{
    const Art art("Fanatic Mage Shell");
    return create<CommonProjectileAnimation>(art.clip("vfx1", scale), art.frames("vfx2", impactScale));
}

// Ties the size of the impact to the area that the attack really hits. The factor is 90 / 56,
// about 1.61, so a splash radius of 1.5 field units gives a scale of about 2.41. The unit must
// have an attack ability, since it is required here.
double splashScale(int id)
{
    constexpr double SCALE_PER_FIELD_UNIT = 90 / BattleScreen::CELL_SIZE.x;
    return SCALE_PER_FIELD_UNIT *
           AnimUtil::gameLibs.unit->require(id).requireAbility<battle::AttackAbilityLibItem>().splashRadius;
}

Ref<BaseProjectileAnimation> buildWhirlwind()
{
    const Art art(TOP_VFX);
    return create<GargoyleProjectileAnimations>(art.clip("unit_wind/tornado_play"), art.frames("unit_wind/tornado_end"),
                                                art.frames("unit_wind/tornado_on"));
}

} // namespace

// The table comes first, then the special troops, then buildings and spells. The order matters
// only if an id appears in more than one place, and then the earlier one wins.
Ref<BaseUnitAnimation> buildUnitAnimation(int unitLibId, std::string_view color)
{
    if (const auto* troop = std::ranges::find(TROOPS, unitLibId, &Troop::id); troop != std::end(TROOPS))
        return buildTroop(*troop, color);
    switch (unitLibId) {
    case 25:
        return buildIceMage(color);
    case 26:
        return buildEarthElemental(color, 1);
    case 27:
        return buildEarthElemental(color, 0.5);
    default:
        // Kept in a variable so that the building is not built a second time for the result.
        const Ref<BaseUnitAnimation> building = buildBuilding(unitLibId, color);
        return building ? building : buildSpell(unitLibId, color);
    }
}

// The id is that of the unit that shoots, not of the shot. The colour parameter is unnamed because
// shots look alike for all colours. Units without a case here get nullptr.
Ref<BaseProjectileAnimation> buildProjectileAnimation(int sourceUnitLibId, std::string_view)
{
    switch (sourceUnitLibId) {
    case 6:
        return buildBolt(0.3);
    case 7:
        // The one shot whose impact follows the library's splash radius; the others use fixed
        // scales.
        return buildShell(1, splashScale(sourceUnitLibId));
    case 9:
        return buildBolt(0.4);
    case 10:
        return buildWhirlwind();
    case 12:
        return create<CommonProjectileAnimation>(Art("missiles").clip("vfx1", 1.3),
                                                 Art("missiles").frames("vfx3", 1.3));
    case 16:
    case 51:
        return buildBullet(1);
    case 24:
        return create<CommonProjectileAnimation>(Art("Meteor").clip("vfx3", 0.5), Art("Meteor").skeletal("vfx1", 0.5));
    case 28:
    case 33:
        return buildBullet(1.5);
    case 30:
        return buildShell(1, 1);
    case 34:
        return buildBolt(1);
    case 38:
        return buildBullet(2);
    case 61:
        return buildShell(2, 2);
    default:
        return nullptr;
    }
}

} // namespace mq::game
