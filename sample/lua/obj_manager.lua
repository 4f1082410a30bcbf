-- The scripts' own record of each scene object, by server id.

local ObjManager = { _NAME = "ObjManager" }
ObjManager.__index = ObjManager
ObjManager.instance = setmetatable({ records = {} }, ObjManager)

function ObjManager:start()
  Kest.LuaObjManager.lua_add_handle_ = function(obj) return self:add(obj) end
  Kest.LuaObjManager.lua_remove_handle_ = function(server_id) self:remove(server_id) end
end

function ObjManager:add(obj)
  local record = { obj = obj, server_id = obj:get_server_id() }
  self.records[record.server_id] = record
  return record
end

function ObjManager:remove(server_id)
  self.records[server_id] = nil
end

function ObjManager:get(server_id)
  return self.records[server_id]
end

return ObjManager
