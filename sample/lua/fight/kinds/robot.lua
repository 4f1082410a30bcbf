-- Robot training. Tapping speeds the robot up, and the server pays for that in boxes. Picking those up leads on to
-- the next training position.

local net = require "net"

local PANEL = Kest.UIPanelData.UI_PANEL

local ARENA_SCENE, POSITIONS = 101, 2

local robot = { label = "Robot training" }

local host -- while the training runs

net.on(Kest.Protocal.ST_ROBOT_TRAINING_DROP_PICK, function(picked)
  if not host or picked.pos ~= host.cur_pos then return end
  print("robot: picked up the boxes at position " .. picked.pos)
  if picked.pos < POSITIONS then return host:sync_pos(picked.pos + 1) end
  FightSystem.instance:finish("Training over", ("Boxes picked up at %d positions"):format(POSITIONS))
end)

-- This host makes itself current.
function robot.start()
  host = Kest.RunningInstanceManager.Instance:CreateInstance(Kest.Const.EINSTANCE.ROBOT, ARENA_SCENE, function()
    if not host then return end
    host:sync_pos(1)
    UIManager.instance:open_ui(PANEL.BattleSpeedUpUIPanel, host)
  end, true, true)
end

function robot.stop()
  host = nil
end

return robot
