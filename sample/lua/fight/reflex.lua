-- Stands in for the player's thumb: parries the enemy's kicks. A game would call ActiveReactSkill from a button.

local PARRY_SLOT = 5

local reflex = {}

local function watch(unit)
  local fight = unit.fightManager
  unit.event_manager:Register(Kest.XEvent.OnSkillCastStart, function(skill)
    if skill.skillId == "kick" and fight.own_side:GetReactSkillRemainTimes(PARRY_SLOT) ~= 0 then
      fight:ActiveReactSkill(PARRY_SLOT)
    end
  end)
end

function reflex.start()
  Kest.EventMng.add_listener(Kest.OnInitial, watch)
end

function reflex.stop()
  Kest.EventMng.rm_listener(Kest.OnInitial, watch)
end

return reflex
