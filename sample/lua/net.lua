-- Hands each decoded message to the functions that have asked for its id.

local net = {}

local listeners = {} -- id -> list of functions
local readers = {} -- id -> function

-- net.on(Kest.Protocal.ST_PING, function(message) ... end)
function net.on(id, listener)
  listeners[id] = listeners[id] or {}
  table.insert(listeners[id], listener)
end

-- Claims an id for a function that reads the body itself, through Kest.Mirelnet.
function net.on_raw(id, reader)
  readers[id] = reader
  Kest.ClientNet.set_lua_protocal_list(id)
end

function net.start()
  Kest.ClientNet.lua_msg_handle_ = function(id) readers[id]() end
  Kest.ClientNet.Instance:set_rpc_call_handler(function(id, message)
    for _, listener in ipairs(listeners[id] or {}) do listener(message) end
  end)
end

return net
