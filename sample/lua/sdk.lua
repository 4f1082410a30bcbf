-- The publisher's SDK. Its answers come a little later, as messages of the form "name@json".

local PlatformUtil = Kest.PlatformUtil

local sdk = {}

local waiting = {} -- message name -> what to call with its JSON

local function on_message(message)
  local name, json = message:match("^([^@]*)@?(.*)$")
  local callback = waiting[name]
  waiting[name] = nil
  if callback then callback(json) end
end

local function succeeded(json)
  return json:match('"code":%s*(%-?%d+)') == "0"
end

local function text_member(json, name)
  return json:match('"' .. name .. '":%s*"([^"]*)"')
end

function sdk.start()
  -- The Java side sends its messages to the node of this name.
  Kest.Node.create("MessageHandler"):add(Kest.MessageHandler)
  Kest.EventMng.add_listener(Kest.HandlerMsgCallBack, on_message)
end

-- Calls done(account, token), or done() if the login failed.
function sdk.login(done)
  waiting.loginCallback = function(json)
    if not succeeded(json) then return done() end
    local account = text_member(json, "account")
    Kest.CrashReportSystem.Instance:set_user_id(account)
    done(account, text_member(json, "token"))
  end
  PlatformUtil.Login_SDK()
end

-- Calls done(paid).
function sdk.pay(order, done)
  waiting.payCallback = function(json) done(succeeded(json)) end
  PlatformUtil.Payment_SDK(order)
end

return sdk
