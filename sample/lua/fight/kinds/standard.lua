-- A duel that the server sets up. The scripts judge it at the first death; the server ends it once that has been shown.

local account = require "fight/account"
local reflex = require "fight/reflex"

local standard = { label = "Duel" }

local verdict -- { title, detail }, from the first death on

function standard.start()
  verdict = nil
  reflex.start()
  Kest.PT_FIGHT_START.SEND(0, "")
end

standard.stop = reflex.stop

function standard.on_logic_end()
  local host = Kest.RunningInstanceManager.Instance:GetCurrentInstance()
  if verdict or not host then return end
  local own, enemy = host.fight_manager.own_side, host.fight_manager.enemy_side
  if not (own and enemy) then return end -- the server has taken one away
  local winner = own.isDead and enemy or own
  verdict = {
    title = winner == own and "Victory" or "Defeat",
    detail = ("%s wins with %.0f health left"):format(account.name_of(winner), winner.curHealth),
  }
  Kest.EventMng.dispatch(Kest.OnClientJudgeWin, winner == enemy)
end

function standard.on_destroy()
  local result = verdict or { title = "Called off" }
  FightSystem.instance:finish(result.title, result.detail)
end

return standard
