-- The stack of open panels, and everything else that the client asks of the interface.

local curtain = require "ui/curtain"
local layers = require "ui/layers"
local notices = require "ui/notices"
local panel_modules = require "ui/panels"

local UIManager = {}
UIManager.__index = UIManager
UIManager.instance = setmetatable({ stack = {} }, UIManager)

function UIManager:start()
  curtain.load()
end

-- Panels.

-- The open panel of that id, which may still be loading, and its place in the stack.
function UIManager:get_uiwnd(id)
  for place, panel in ipairs(self.stack) do
    if panel.id == id then return panel, place end
  end
end

function UIManager:open_ui(id, state)
  if not panel_modules[id] then return Kest.Console.warning("ui: the sample has no panel " .. id) end
  local panel = setmetatable({ id = id, events = {} }, (require(panel_modules[id])))
  if panel.full_screen then self:close_all() else self:close_ui(id) end
  table.insert(self.stack, panel)
  layers.load(panel.template, layers.PANELS, function(node) self:show_panel(panel, node, state) end)
end

function UIManager:show_panel(panel, node, state)
  if self:get_uiwnd(panel.id) ~= panel then return node:destroy() end
  panel.node = node
  node.name = panel.template:match("[^/]*$")
  -- Templates need not arrive in the order in which they were asked for.
  for _, open in ipairs(self.stack) do
    if open.node then open.node.sibling_index = node.parent.child_count end
  end
  node.parent:find("InitImage"):set_active(false)
  print("ui: opened panel " .. panel.id)
  panel:on_open(state)
  for _, data in ipairs(panel.events) do panel:on_event(data) end
end

function UIManager:close_ui(id, state)
  local panel, place = self:get_uiwnd(id)
  if not panel then return end
  table.remove(self.stack, place)
  if not panel.node then return end
  panel.node:destroy()
  panel:on_close(state)
end

function UIManager:close_all()
  while #self.stack > 0 do self:close_ui(self.stack[#self.stack].id) end
  notices.unpin_all()
  notices.drop("fighters")
end

-- A panel that is still loading hears of it once it is open.
function UIManager:custom_open_ui_event(id, data)
  local panel = self:get_uiwnd(id)
  if not panel then return end
  if panel.node then panel:on_event(data) else table.insert(panel.events, data) end
end

-- Transitions.

UIManager.start_transition = curtain.close
UIManager.stay_transition = curtain.shut
UIManager.end_transition = curtain.open
UIManager.fade_out_common_transition = curtain.open
UIManager.is_transition = curtain.is_closing

-- Notices.

function UIManager:show_message(message_id)
  local row = Kest.Messages.pkg[message_id]
  notices.float(row and row.showText or "message " .. message_id, notices.at(0.5, 0.7), { seconds = 2 })
end

function UIManager:show_click_effect(point)
  notices.float("+", point, { seconds = 0.3, rise = 0 })
end

-- A loss of health also makes the fighter flash. Numbers of the chunk that are 0 have not been set.
function UIManager:show_hud_font(chunk)
  -- A fight in another instance goes on unseen.
  local shown = Kest.RunningInstanceManager.Instance:GetCurrentInstance()
  if not chunk.uc or chunk.uc.obj.running_instace ~= shown then return end
  if chunk.desc:find("^%-") then chunk.uc.obj.mat_color_com:hurt_change_color() end
  local function given(number) return number > 0 and number or nil end
  local above = chunk.uc.node.position + Kest.Vector3.up * 1.1
  notices.float(chunk.desc, Kest.CommonTool.WorldToScreenPoint(above), {
    color = chunk.color,
    size = math.max(24, chunk.font_size / 2),
    rise = given(chunk.move_speed / 2),
    seconds = given(chunk.fade_time + chunk.fade_speed),
    group = "fighters",
  })
end

-- The tutorial fight.

function UIManager:show_newbie_ko()
  notices.float("K.O.", notices.at(0.5, 0.5), { size = 120, seconds = 1.5, rise = 0 })
end

function UIManager:set_newbie_tip(kind, point)
  self:open_ui(Kest.UIPanelData.UI_PANEL.GuideUI, { kind = kind, point = point })
end

-- Robot training. Its host goes on reporting until the player leaves the arena, so once the result is shown the
-- reports would cover it: they are dropped.

local function is_training()
  return FightSystem.instance.kind ~= nil
end

function UIManager:refresh_robot_desc(click_row)
  if not is_training() then return end
  notices.pin("robot desc", click_row.desc, notices.at(0.5, 0.13))
end

-- A tier's share dips below nought for the frame in which the taps fall back to the tier below.
function UIManager:refresh_robot_speed(chunk)
  if not chunk.is_show or not is_training() then return notices.unpin("robot speed") end
  local text = ("%s  (%.0f%% of this tier)"):format(chunk.desc, math.max(chunk.progress, 0) * 100)
  notices.pin("robot speed", text, notices.at(0.5, 0.085))
end

function UIManager:set_train_data_state(desc)
  if not is_training() then return end
  notices.pin("training", desc, notices.at(0.5, 0.04))
end

function UIManager:add_robot_boxs(drops)
  if not is_training() then return end
  for _, drop in ipairs(drops) do
    notices.pin("box " .. drop.pos, "Box x" .. drop.cnt, notices.at(0.1 + 0.1 * (drop.pos % 9), 0.3))
  end
end

function UIManager:clear_robot_box(pos)
  notices.unpin("box " .. pos)
end

function UIManager:set_robot_box_btn_state(count)
  if not is_training() then return end
  notices.pin("boxes", "Boxes: " .. count, notices.at(0.9, 0.1))
end

return UIManager
