/*
 * Sets up what the bars of troops and of buildings have in common. loadBar() writes to _healthBar
 * and _levelTF without creating them, so a derived class must have made both before its own load()
 * gets here.
 */
#include "game/screens/battle/views/HealthBar.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/TextField.h"

namespace mq::game {

Ref<gpu::TextField> HealthBar::createLabel()
{
    const gpu::TextFormat format{"eu32", 32, 0xFFFFFF, gpu::HAlign::Left, gpu::VAlign::Top};
    const Ref<gpu::TextField> label = create<gpu::TextField>(0, 0, "", format);
    label->setAutoSize(gpu::TextField::AutoSize::BothDirections);
    return label;
}

void HealthBar::loadBar(const battle::Unit& unit, const Ref<RenderInfo>& renderInfo)
{
    constexpr std::uint32_t OWN_COLOR = 0x7FD6FF;
    constexpr std::uint32_t ENEMY_COLOR = 0xFF6040;

    id = unit.id;
    _renderInfo = renderInfo;
    _lastStamp = renderInfo->gameTime();
    _currentPlayer = AnimUtil::isOwn(unit.owner);
    _maxHealth = renderInfo->gameLogic->getStatAtLevel(AnimUtil::unitLib(unit).health, unit.level);
    _healthBar->setVisible(false);
    _levelTF->setText(numberToString(unit.level));
    setLevelColor(_currentPlayer ? OWN_COLOR : ENEMY_COLOR);
}

void HealthBar::setLevelColor(std::uint32_t color)
{
    // The format is changed on a copy and set back whole, so the font, size and alignment stay as
    // createLabel() chose them.
    gpu::TextFormat format = _levelTF->format();
    format.color = color;
    _levelTF->setFormat(std::move(format));
}

} // namespace mq::game
