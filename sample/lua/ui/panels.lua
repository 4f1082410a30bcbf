-- Every panel by its id: the module of its class, which derives from ui/panel.

local PANEL = Kest.UIPanelData.UI_PANEL

return {
  [PANEL.SignIn] = "ui/sign_in",
  [PANEL.MainViewPanel] = "ui/main_view",
  [PANEL.FightMainPanel] = "ui/fight_panel",
  [PANEL.WinUIPanel] = "ui/result",
  [PANEL.NPCDiaUIPanel] = "ui/dialog",
  [PANEL.GuideUI] = "ui/tip",
  [PANEL.SkillPreviewPanel] = "ui/preview_panel",
  [PANEL.BattleSpeedUpUIPanel] = "ui/robot_panel",
  [PANEL.HangUpPanel] = "ui/virtual_panel",
}
