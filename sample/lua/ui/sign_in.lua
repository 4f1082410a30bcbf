-- The login screen.

local Panel = require "ui/panel"
local login = require "login"
local sdk = require "sdk"

local SignIn = Panel.derive { template = "SignIn/SignIn", full_screen = true }

function SignIn:on_open()
  self:on_click("Login", function() self:log_in() end)
end

function SignIn:show_status(text)
  print("sign-in: " .. text)
  if Kest.is_alive(self.node) then self:set_text("Status", text) end
end

function SignIn:log_in()
  self:part("Login"):set_active(false)
  self:show_status("asking the platform")
  sdk.login(function(account, token)
    if account then return self:on_account(account, token) end
    self:fail("the platform refused the login")
  end)
end

function SignIn:on_account(account, token)
  self:show_status("signed in as " .. account)
  login.begin(account, token, {
    progress = function(text) self:show_status(text) end,
    failure = function(reason) self:fail(reason) end,
  })
end

function SignIn:fail(reason)
  self:show_status(reason)
  if Kest.is_alive(self.node) then self:part("Login"):set_active(true) end
end

return SignIn
