-- Virtual training: sparring in which nobody loses health. The scripts make the host and its fighters, and offer a
-- new partner whenever the last one has taken enough.

local net = require "net"

local PANEL, Const = Kest.UIPanelData.UI_PANEL, Kest.Const

local ARENA_SCENE, PARTNERS, DAMAGE_PER_PARTNER = 101, 2, 300

local virtual = { label = "Virtual training" }

local fight, panel -- while the training runs
local partner_map, partners

local function read_bag()
  local map = {}
  for _ = 1, Kest.Mirelnet.read_ushort() do
    local id = Kest.Mirelnet.read_ushort()
    map[id] = Kest.RTSMsg.get_value_by_prop_idx(id)
  end
  return map
end

local function on_units()
  if not fight then return end
  for _ = 1, Kest.Mirelnet.read_ubyte() do
    local map = read_bag()
    if map[Const.PROPERTY_ID_OWNER] == Kest.ObjManager.Instance.player_id then
      fight:fill_self_map(map)
    else
      fight:fill_enemy_map(map)
      partner_map = map
    end
    fight:create_fight_obj(map)
  end
end

local function next_partner()
  if partners == PARTNERS then
    local detail = ("%.0f damage dealt to %d partners"):format(panel:total_damage(), partners)
    return FightSystem.instance:finish("Training over", detail)
  end
  fight:try_remove_old(partner_map)
  fight:create_fight_obj(partner_map, fight.own_side.node)
end

local function on_unit_shown(unit)
  if unit.fightManager ~= fight then return end
  if not unit:IsEnemy() then return panel:count_damage_of(unit) end
  partners = partners + 1
  local taken = 0
  unit.event_manager:Register(Kest.XEvent.OnTakeDamage, function(damage)
    taken = taken + damage
    if panel and taken >= DAMAGE_PER_PARTNER then panel:offer(partners < PARTNERS and "Next partner" or "Finish") end
  end)
end

-- Entering the host asks the server for the fighters.
local function open_arena(opened)
  local instances = Kest.RunningInstanceManager.Instance
  local host
  host = Kest.BattleVirtualRunningInstance(instances:GetNextPosIdx(), Const.EINSTANCE.VIRTUAL, ARENA_SCENE, function()
    instances:MakeCurrent(host)
  end, true)
  instances:AddInstance(host)
  fight, panel, partners = host.fight_manager, opened, 0
end

function virtual.start()
  net.on_raw(Kest.Protocal.ST_TRAINING_UNITS, on_units)
  Kest.EventMng.add_listener(Kest.OnUnitShowInterface, on_unit_shown)
  UIManager.instance:open_ui(PANEL.HangUpPanel, {
    on_open = open_arena,
    on_next = next_partner,
    on_pause = function(paused) fight:SetObjectState(not paused) end,
  })
end

function virtual.stop()
  Kest.EventMng.rm_listener(Kest.OnUnitShowInterface, on_unit_shown)
  fight, panel = nil, nil
end

return virtual
