-- The first script the client runs. The client calls the scripts only through these globals.

UIManager = require "ui/ui_manager"
ObjManager = require "obj_manager"
FightSystem = require "fight_system"
SkillSystem = require "skill_system"
luascript = require "luascript"
