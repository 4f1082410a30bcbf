-- The city's panel: the news, and a button for each kind of fight.

local Panel = require "ui/panel"
local kinds = require "fight/kinds"
local news = require "news"

local MainView = Panel.derive { template = "MainView/MainViewPanel", full_screen = true }

function MainView:on_open()
  print("news: " .. news.text())
  self:set_text("News", news.text())
  for _, name in ipairs(kinds) do self:add_fight_button(name, (require("fight/kinds/" .. name))) end
  -- The client leaves the curtain closed on the way to the city.
  UIManager.instance:end_transition()
end

function MainView:add_fight_button(name, kind)
  local button = Kest.Node.instantiate(self:part("FightButton"), self:part("Fights"))
  button.name = name
  button:find("label"):get(Kest.Text).text = kind.label
  button:get(Kest.Button):add_click_listener(function() FightSystem.instance:begin(kind) end)
  button:set_active(true)
end

return MainView
