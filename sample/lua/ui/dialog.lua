-- A line of dialog. Its state is { text, on_close }.

local Panel = require "ui/panel"

local Dialog = Panel.derive { template = "Practice/Dialog" }

function Dialog:on_open(dialog)
  print("dialog: " .. dialog.text)
  self:set_text("Line", dialog.text)
  self:on_click("Go", function()
    self:close()
    dialog.on_close()
  end)
end

return Dialog
