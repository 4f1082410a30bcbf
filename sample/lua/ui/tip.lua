-- The tutorial's pointer at something to tap. Its state is { kind, point }.

local Panel = require "ui/panel"

local ETipType = Kest.BattleNewbieFlow.ETipType
local TEXTS = { [ETipType.OpenGarage] = "Open the garage", [ETipType.MoveIntoCar] = "Get into the car" }

local Tip = Panel.derive { template = "Practice/Tip" }

function Tip:on_open(tip)
  print("tip: " .. TEXTS[tip.kind])
  self:set_text("label", TEXTS[tip.kind])
  self:part("Go").position = Kest.Vector3(tip.point.x, tip.point.y, 0)
  self:on_click("Go", function()
    self:close()
    FightSystem.instance:tell_kind("on_tip_tapped")
  end)
end

return Tip
