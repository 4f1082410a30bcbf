-- The way into the game: the login server gives a token and a game server, which checks the token, lets the player
-- join and sends the client to the city. Losing the game server leads back to the login screen.

local net = require "net"

local ClientNet, Protocal, Server = Kest.ClientNet, Kest.Protocal, Kest.ClientNet.ServerType

local LOGIN_SCENE = 999
local CLIENT_VERSION = 1

local login = {}

local attempt -- { account, sdk_token, report, ticket } until the player has joined

local function device_data()
  return { Kest.DEVICE_DATA("os", Kest.Device.current.operating_system) }
end

local function give_up(reason)
  local report = attempt.report
  attempt = nil
  ClientNet.disconnect_all()
  report.failure(reason)
end

local function accepted(answer)
  if answer.code ~= 0 then give_up("the server refused the login: code " .. answer.code) end
  return answer.code == 0
end

local function on_connected(server)
  if not attempt then return end
  local account, ticket = attempt.account, attempt.ticket
  if server == Server.LoginServer then
    Kest.CL_TYPE_LOGIN.SEND(account, account, ClientNet.getMachineCode(), "", "", "", attempt.sdk_token, "", device_data())
  elseif server == Server.GameServer then
    Kest.PT_CERTIFY.SEND(account, account, ticket.token, ticket.timestamp, CLIENT_VERSION, Kest.ProtocalConst.version,
      ticket.rid, ticket.id_card, ticket.age, ticket.is_fast)
  end
end

local function on_disconnect(server)
  -- Without the battlefield, the fight's reports go to the game server.
  if server == Server.BfServer then return end
  local reason = server == Server.LoginServer and Kest.Messages.LOGIN_DISCONNECT or Kest.Messages.SERVER_DISCONNECT
  if attempt then return give_up(reason) end
  print("login: " .. reason)
  ClientNet.disconnect_all()
  Kest.SceneManager.Instance:change_scene(LOGIN_SCENE)
end

-- Answers that come without an attempt are dropped.
local function on_answer(id, listener)
  net.on(id, function(answer)
    if attempt then listener(answer) end
  end)
end

function login.start()
  Kest.EventMng.add_listener(Kest.OnConnected, on_connected)
  Kest.EventMng.add_listener(Kest.OnDisconnect, on_disconnect)

  on_answer(Protocal.LC_TYPE_LOGIN_RESULT, function(answer)
    if not accepted(answer) then return end
    attempt.ticket = answer
    attempt.report.progress("entering " .. answer.server.name)
    ClientNet.connnect_to_Game_server(answer.server.ip, answer.server.port)
  end)
  on_answer(Protocal.ST_CERTIFY_RESULT, accepted)
  on_answer(Protocal.ST_ACCOUNT_INFO, function(account)
    Kest.ObjManager.Instance.player_id = account.player_id
    Kest.PT_JOIN.SEND(account.rand_key, 0, device_data())
  end)
  on_answer(Protocal.ST_JOIN_PLAYER_RESULT, function(answer)
    if not accepted(answer) then return end
    attempt.report.progress("joined")
    attempt = nil
  end)
  net.on(Protocal.ST_PING, function(ping) ClientNet.on_ping_reply(ping.time) end)
end

-- `report` has the functions progress(text) and failure(reason).
function login.begin(account, sdk_token, report)
  attempt = { account = account, sdk_token = sdk_token, report = report }
  local started, failure = pcall(ClientNet.connet_to_LoginServer)
  if not started then give_up(tostring(failure)) end
end

return login
