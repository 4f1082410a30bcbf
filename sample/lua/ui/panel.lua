-- The base of every panel. A panel class states its template and overrides the `on_` functions it needs:
--
--   local Shop = Panel.derive { template = "Shop/ShopPanel" }
--   function Shop:on_open(state) self:on_click("Close", function() self:close() end) end

local Panel = {
  full_screen = false, -- whether it takes the place of every open panel
}
Panel.__index = Panel

function Panel.derive(class)
  class.__index = class
  return setmetatable(class, Panel)
end

-- `self.node` exists from here on.
function Panel:on_open(_state) end
function Panel:on_close(_state) end
function Panel:on_event(_data) end

function Panel:close()
  UIManager.instance:close_ui(self.id)
end

-- What the panel's UIContainer lists under that key; else the node of that name, or at that path.
function Panel:part(name)
  local container = self.node:get(Kest.UIContainer)
  local part = container and container.values[name] or Kest.CommonTool.get_child_trans(self.node, name)
  return part or error(self.template .. " has no part " .. name)
end

function Panel:set_text(name, text)
  self:part(name):get(Kest.Text).text = text
end

function Panel:on_click(name, listener)
  self:part(name):get(Kest.Button):add_click_listener(listener)
end

return Panel
