-- Over robot training: a flashing hint to tap, and one on the first box. Taps go through both, into the arena.
-- Its state is the host.

local Panel = require "ui/panel"
local tween = require "tween"

local FLASH_SECONDS, LIT_SHARE = 0.4, 0.8

local RobotPanel = Panel.derive { template = "Practice/RobotPanel" }

function RobotPanel:on_open(host)
  self.host = host
  self.tap_hint, self.box_hint = self:part("TapHint"), self:part("BoxHint")
  self:flash()
end

function RobotPanel:flash()
  self.flashing = tween.start(FLASH_SECONDS, function(factor) self:show_hints(factor < LIT_SHARE) end, function()
    self:flash()
  end)
end

function RobotPanel:show_hints(lit)
  local box = self.host.box_list[1]
  self.tap_hint:set_active(lit)
  self.box_hint:set_active(lit and box ~= nil)
  if not box then return end
  local point = self.host.output_camera:world_to_screen(box:get_postion() + Kest.Vector3.up * 0.3)
  self.box_hint.position = Kest.Vector3(point.x, point.y, 0)
end

function RobotPanel:on_close()
  tween.stop(self.flashing)
end

return RobotPanel
