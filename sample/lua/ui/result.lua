-- How a fight has ended. Its state is { title, detail }.

local Panel = require "ui/panel"
local tween = require "tween"

-- So that a tap that was meant for the fight does not dismiss the result.
local SECONDS_BEFORE_BUTTONS = 1

local Result = Panel.derive { template = "Fight/Result", full_screen = true }

function Result:on_open(result)
  self:set_text("title", result.title)
  self:set_text("Detail", result.detail)
  self:on_click("Back", function() FightSystem.instance:leave() end)
  self:on_click("Quit", function()
    FightSystem.instance:leave()
    Kest.Application.Quit()
  end)
  self.wait = tween.after(SECONDS_BEFORE_BUTTONS, function()
    self:part("Back"):set_active(true)
    self:part("Quit"):set_active(true)
  end)
end

function Result:on_close()
  tween.stop(self.wait)
end

return Result
