-- The city's panel.

local Panel = require "ui/panel"

local MainView = Panel.derive { template = "MainView/MainViewPanel", full_screen = true }

-- The client leaves the curtain closed on the way to the city.
function MainView:on_open()
  UIManager.instance:end_transition()
end

return MainView
