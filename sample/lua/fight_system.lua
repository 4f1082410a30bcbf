-- The rules around a fight: how one is begun, who has won, and the way back to the city.
--
-- Each kind of fight is a module in fight/kinds/, with
--   label                       the text of its button
--   start()                     asks the server for the fight, or sets it up
--   on_logic_end(), optional    a fighter has died
--   on_destroy(), optional      the server has ended the instance
--   on_tip_tapped(), optional   a tip over the fight has been tapped
--   stop(), optional            the fight has its result, or has been left
-- and it ends by calling FightSystem.instance:finish().

local account = require "fight/account"

local PANEL = Kest.UIPanelData.UI_PANEL
local CITY_MUSIC = Kest.scene_info.pkg[Kest.Const.MAIN_SCENE_ID].sceneMusic

local FightSystem = {}
FightSystem.__index = FightSystem
FightSystem.instance = setmetatable({ kind = nil }, FightSystem)

function FightSystem:start()
  account.start()
  Kest.EventMng.add_listener(Kest.OnFightLogicEnd, function() self:tell_kind("on_logic_end") end)
  Kest.EventMng.add_listener(Kest.AfterChangeInstance, function()
    if self.kind then UIManager.instance:end_transition() end
  end)
end

function FightSystem:tell_kind(event)
  local listener = self.kind and self.kind[event]
  if listener then listener() end
end

function FightSystem:begin(kind)
  self.kind = kind
  print("fight: " .. kind.label)
  UIManager.instance:open_ui(PANEL.FightMainPanel, kind.label)
  kind.start()
end

-- The client calls this when the server has ended the instance.
function FightSystem:on_destroy_instance()
  self:tell_kind("on_destroy")
end

-- Shows the result over the arena. Only a fight's first result counts.
function FightSystem:finish(title, detail)
  if not self.kind then return end
  self:tell_kind("stop")
  self.kind = nil
  print("result: " .. title .. (detail and ". " .. detail or ""))
  UIManager.instance:open_ui(PANEL.WinUIPanel, { title = title, detail = detail or "" })
end

function FightSystem:leave()
  self:tell_kind("stop")
  self.kind = nil
  local instances = Kest.RunningInstanceManager.Instance
  local current = instances:GetCurrentInstance()
  if current then instances:DestroyInstance(current.instance_id) end
  instances:DestroyAllBattleInstances()
  Kest.AudioManager.Instance:play_scene_music(CITY_MUSIC)
  UIManager.instance:open_ui(PANEL.MainViewPanel)
end

return FightSystem
