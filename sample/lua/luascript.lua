-- The life of the scripts: the client calls these at start-up, in every frame, and when it quits.

local login = require "login"
local net = require "net"
local sdk = require "sdk"
local tween = require "tween"

local luascript = {}

function luascript.awake()
  sdk.start()
  net.start()
  login.start()
  UIManager.instance:start()
  ObjManager.instance:start()
  FightSystem.instance:start()
  print("scripts: awake")
end

function luascript.update()
  tween.update(Kest.Time.real_delta)
end

function luascript.ondestroy()
  print("scripts: ondestroy")
end

return luascript
