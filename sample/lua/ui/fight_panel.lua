-- What is shown over a running fight. Its state is the name of the kind of fight.

local Panel = require "ui/panel"

local FightPanel = Panel.derive { template = "Fight/FightPanel", full_screen = true }

function FightPanel:on_open(label)
  self:set_text("title", label or "")
end

return FightPanel
