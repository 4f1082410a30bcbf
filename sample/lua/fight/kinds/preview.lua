-- The demonstration of one skill. The client repeats it without end, so the result comes up after a few rounds.

local tween = require "tween"

local PANEL, State = Kest.UIPanelData.UI_PANEL, Kest.BattlePreviewFlow.EPreviewFlowState

local ARENA_SCENE, SKILL, ROUNDS = 101, "rising_cut", 3

local preview = { label = "Skill preview" }

local watch

local function count_rounds(flow)
  local rounds, was_running = 0, false
  watch = tween.when(function()
    local is_running = flow.current_state == State.Running
    local panel = UIManager.instance:get_uiwnd(PANEL.SkillPreviewPanel)
    if is_running and not was_running and panel and panel.node then panel:show_round(rounds + 1, flow.own_side) end
    if was_running and not is_running then rounds = rounds + 1 end
    was_running = is_running
    return rounds == ROUNDS
  end, function()
    FightSystem.instance:finish("Preview over", ("%s was shown %d times"):format(Kest.skill_config.pkg[SKILL].Name, rounds))
  end)
end

-- The server's answer switches to the instance, and opens the panel.
function preview.start()
  local host = Kest.RunningInstanceManager.Instance:CreateInstance(Kest.Const.EINSTANCE.PREVIEW, ARENA_SCENE, function()
    Kest.PT_SPIRIT_SKILL_PREVIEW.SEND(SKILL)
  end, true, true)
  count_rounds(host.fight_manager.flow)
end

function preview.stop()
  tween.stop(watch)
end

return preview
