-- Over the skill preview: the round, and the skills of the fighter who shows them.

local Panel = require "ui/panel"

local PreviewPanel = Panel.derive { template = "Practice/PreviewPanel" }

function PreviewPanel:on_open()
  self.list = self:part("Skills"):get(Kest.UI_SkillInfoGroup)
  self.list:Initial()
end

function PreviewPanel:show_round(round, unit)
  print("preview: round " .. round)
  self:set_text("Round", "Round " .. round)
  self.list:RenewContent(unit.skills)
end

return PreviewPanel
