-- Hands each decoded message to the functions that have asked for its id.

local net = {}

local listeners = {} -- id -> list of functions

-- net.on(Kest.Protocal.ST_PING, function(message) ... end)
function net.on(id, listener)
  listeners[id] = listeners[id] or {}
  table.insert(listeners[id], listener)
end

function net.start()
  Kest.ClientNet.Instance:set_rpc_call_handler(function(id, message)
    for _, listener in ipairs(listeners[id] or {}) do listener(message) end
  end)
end

return net
