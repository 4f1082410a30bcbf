-- Over virtual training: the damage by skill, a pause, and the way on. Its state is { on_open, on_next, on_pause }.

local Panel = require "ui/panel"

local VirtualPanel = Panel.derive { template = "Practice/VirtualPanel" }

function VirtualPanel:on_open(training)
  self.counters = self:part("Counters"):get(Kest.UI_DamageCounterGroup)
  self.counters:Initial()
  self:on_click("Go", function()
    self:part("Go"):set_active(false)
    training.on_next()
  end)
  self:on_click("Pause", function()
    self.paused = not self.paused
    self:set_text("Pause/label", self.paused and "Resume" or "Pause")
    self:part("Go"):get(Kest.Button).interactable = not self.paused
    training.on_pause(self.paused)
  end)
  training.on_open(self)
end

-- Before the fighter's set-up has ended. The rows serve one fighter, so a later one is not counted.
function VirtualPanel:count_damage_of(unit)
  if #self.counters.damageCounterSortList == 0 then self.counters.unit = unit end
end

function VirtualPanel:total_damage()
  return self.counters.totalValue
end

function VirtualPanel:offer(text)
  self:set_text("Go/label", text)
  self:part("Go"):set_active(true)
end

return VirtualPanel
