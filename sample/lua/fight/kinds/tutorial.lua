-- The tutorial. The client's flow directs it; the scripts end the fight, show the dialogs and draw the fades.

local tween = require "tween"

local PANEL, State = Kest.UIPanelData.UI_PANEL, Kest.BattleNewbieFlow.ENewbieFlowState

local INSTANCE_ID, GARAGE_SCENE, TASK_ID = 9, 102, "tutorial"
local FIRST_DIALOG = 1010
local FADE_SECONDS = 0.4

local tutorial = { label = "Tutorial" }

local host -- while the tutorial runs

local function flow()
  return host.fight_manager.flow
end

-- The client leaves the fade to the scripts, and waits to hear that the screen is black.
local function fade_in(done)
  UIManager.instance:start_transition()
  tween.after(FADE_SECONDS, function()
    Kest.EventMng.dispatch(Kest.OnCommonFadeInFinish)
    if done then done() end
  end)
end

local function show_dialog(id)
  UIManager.instance:open_ui(PANEL.NPCDiaUIPanel, {
    text = Kest.TranslateLan.pkg["dialog_" .. id].ChineseText,
    on_close = function()
      Kest.EventMng.dispatch(Kest.OnFightChatDialogClose)
      if id == FIRST_DIALOG then fade_in() end
    end,
  })
end

local function finish()
  if not host or flow().current_state ~= State.Finish then return end
  UIManager.instance:end_transition()
  FightSystem.instance:finish("Tutorial complete", "The car is ready")
end

local function open_garage()
  local instances = Kest.RunningInstanceManager.Instance
  host = Kest.BattleNewbieRunningInstance(instances:GetNextPosIdx(), INSTANCE_ID, GARAGE_SCENE, function()
    instances:MakeCurrent(host)
  end, true)
  instances:AddInstance(host)
  tween.when(function() return not host or flow().current_state == State.FadeIn end, function()
    if host then fade_in(finish) end
  end)
end

function tutorial.start()
  Kest.EventMng.add_listener(Kest.OnShowDialog, show_dialog)
  local scenes = Kest.SceneManager.Instance
  scenes.attribute_buffer = nil
  Kest.PT_TASK_INST.SEND(TASK_ID)
  tween.when(function() return scenes.attribute_buffer end, open_garage)
end

-- `end` is a word of the language, so it cannot follow a colon.
function tutorial.on_logic_end()
  flow()["end"](flow())
end

function tutorial.on_tip_tapped()
  flow():on_click_tip()
end

function tutorial.stop()
  Kest.EventMng.rm_listener(Kest.OnShowDialog, show_dialog)
  host = nil
end

return tutorial
