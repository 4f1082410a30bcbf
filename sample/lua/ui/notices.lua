-- Texts over the panels: ones that rise and fade, and ones that stay until they are replaced.
-- Points are in pixels from the screen's lower left corner.

local layers = require "ui/layers"
local tween = require "tween"

local Vector3, Color = Kest.Vector3, Kest.Color

local notices = {}

local pinned = {} -- key -> node
local grouped = {} -- group -> { node -> true }, for the floating texts that name a group

local function new_label(text, point, color, size)
  local node = Kest.Node.create("Notice", layers.node(layers.NOTICES))
  node.layer = node.parent.layer
  node:add(Kest.RectLayout)
  node.position = Vector3(point.x, point.y, 0)
  local label = node:add(Kest.Text)
  label.text, label.color, label.font_size, label.takes_pointer = text, color, size, false
  local outline = node:add(Kest.TextOutline)
  outline.effect_distance = Kest.Vector2(1.5, -1.5)
  outline.effect_color = color.g < 0.5 and Color.white or Color.black -- the eye judges brightness mostly by green
  return node, label
end

-- The point at these fractions of the screen's width and height.
function notices.at(across, up)
  return Vector3(Kest.Screen.width * across, Kest.Screen.height * up, 0)
end

-- `style` may give color, size, seconds, rise (canvas units a second), and a group that `notices.drop` ends at once.
function notices.float(text, point, style)
  style = style or {}
  local color, seconds = style.color or Color.white, style.seconds or 1
  local node, label = new_label(text, point, color, style.size or 28)
  local start, path = node.local_position, Vector3.up * ((style.rise or 40) * seconds)
  local group = style.group and grouped[style.group] or {}
  if style.group then grouped[style.group] = group end
  table.insert(group, node)
  tween.start(seconds, function(factor)
    if not Kest.is_alive(node) then return end
    node.local_position = start + path * factor
    label.color = Color(color.r, color.g, color.b, color.a * (1 - factor ^ 4))
  end, function()
    for place, member in ipairs(group) do
      if member == node then table.remove(group, place) break end
    end
    if Kest.is_alive(node) then node:destroy() end
  end)
end

function notices.drop(group_name)
  local group = grouped[group_name] or {}
  grouped[group_name] = nil
  for _, node in ipairs(group) do
    if Kest.is_alive(node) then node:destroy() end
  end
end

function notices.unpin(key)
  if pinned[key] then pinned[key]:destroy() end
  pinned[key] = nil
end

function notices.pin(key, text, point)
  if not pinned[key] then pinned[key] = new_label(text, point, Color.white, 24) end
  pinned[key].position = Vector3(point.x, point.y, 0)
  pinned[key]:get(Kest.Text).text = text
end

function notices.unpin_all()
  for key in pairs(pinned) do notices.unpin(key) end
end

return notices
