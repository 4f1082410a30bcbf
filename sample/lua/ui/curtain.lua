-- The black screen that hides a change of scene or instance.

local layers = require "ui/layers"
local tween = require "tween"

local FADE_SECONDS = 0.25
-- The client does not end every transition that it starts.
local LONGEST_WAIT = 3

local curtain = {}

local node -- nil until its template has loaded
local opacity = 0
local closing = false
local fade

local function show(new_opacity)
  opacity = new_opacity
  if not node then return end
  node:get(Kest.Image).color = Kest.Color(0, 0, 0, opacity)
  node:set_active(opacity > 0)
end

local function fade_to(target, done)
  local from = opacity
  tween.stop(fade)
  fade = tween.start(FADE_SECONDS, function(factor) show(from + (target - from) * factor) end, done)
end

function curtain.load()
  layers.load("Transition", layers.CURTAIN, function(loaded)
    node = loaded
    show(opacity)
  end)
end

-- The client holds loads back for as long as this is true.
function curtain.is_closing()
  return closing
end

function curtain.open()
  closing = false
  fade_to(0)
end

function curtain.close()
  closing = true
  fade_to(1, function()
    closing = false
    fade = tween.after(LONGEST_WAIT, curtain.open)
  end)
end

-- At once, and until it is opened.
function curtain.shut()
  closing = false
  tween.stop(fade)
  show(1)
end

return curtain
