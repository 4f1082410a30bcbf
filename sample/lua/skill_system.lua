-- The damage formula.

local SkillSystem = {}

-- A skill's two texts come from the server. Here each is a plain number: the share of the attack that the skill
-- deals, and a share on top that ignores defence. Gives the raw damage, and that second share for the fight log.
function SkillSystem.CalculateResult(attacker, target, formula, append_damage)
  local share = tonumber(formula) or 1
  local append = tonumber(append_damage) or 0
  local attack = attacker.PhysicalDamage.value
  local defended = math.max(attack * share - target.PhysicalDefence.value, 0)
  return defended + attack * append, append
end

return SkillSystem
