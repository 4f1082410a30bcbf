-- The rules around a fight.

local PANEL = Kest.UIPanelData.UI_PANEL

local FightSystem = {}
FightSystem.__index = FightSystem
FightSystem.instance = setmetatable({}, FightSystem)

-- The server has ended the instance.
function FightSystem:on_destroy_instance()
  UIManager.instance:close_ui(PANEL.FightMainPanel)
end

return FightSystem
