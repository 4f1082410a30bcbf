-- Prints what happens in a fight, as it happens.

local XEvent, FightState = Kest.XEvent, Kest.FightManager.FightState

local account = {}

local began = 0 -- game time

local function say(text, ...)
  print(("%6.1f s  "):format(Kest.Time.now - began) .. text:format(...))
end

function account.name_of(unit)
  return unit.unitData.tdata.Name
end

-- The unit's bus drops these listeners when the unit goes.
local function follow(unit)
  local name, bus = account.name_of(unit), unit.event_manager
  if #unit.fightManager.all_units == 1 then began = Kest.Time.now end
  say("%s enters with %.0f health", name, unit.maxHealth.value)

  bus:Register(XEvent.OnSkillCastStart, function(skill) say("%s uses %s", name, skill.table_data.Name) end)
  bus:Register(XEvent.OnSkillInterrupt, function(skill) say("%s's %s is interrupted", name, skill.table_data.Name) end)
  bus:Register(XEvent.OnTakeDamage, function(damage) say("%s takes %.0f damage (had %.0f)", name, damage, unit.curHealth) end)
  bus:Register(XEvent.OnBlowUp, function() say("%s is blown off the ground", name) end)
  bus:Register(XEvent.OnStandUp, function() say("%s gets up", name) end)
  bus:Register(XEvent.OnStun, function() say("%s is stunned", name) end)
  bus:Register(XEvent.OnDie, function() say("%s is knocked out", name) end)
end

function account.start()
  Kest.EventMng.add_listener(Kest.OnInitial, follow)
  Kest.EventMng.add_listener(Kest.OnFightStateChange, function(state)
    if state == FightState.FightStart then say("Fight!") end
  end)
end

return account
