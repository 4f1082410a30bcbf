-- Things that take time, on the real clock: a paused or slowed fight does not hold them up.

local tween = {}

local running = {}

-- Calls step(factor) in each frame as the factor rises to 1, then done(). Either may be nil.
function tween.start(seconds, step, done)
  local run = { elapsed = 0, seconds = seconds, step = step, done = done }
  table.insert(running, run)
  return run
end

function tween.after(seconds, done)
  return tween.start(seconds, nil, done)
end

-- Calls done() in the first frame in which condition() holds.
function tween.when(condition, done)
  local run
  run = tween.start(math.huge, function() run.over = condition() and true or false end, done)
  return run
end

function tween.stop(run)
  if run then run.over = true end
end

local function advance(run, delta)
  run.elapsed = run.elapsed + delta
  run.over = run.elapsed >= run.seconds
  if run.step then run.step(run.over and 1 or run.elapsed / run.seconds) end
  if run.over and run.done then run.done() end
end

function tween.update(delta)
  for index = 1, #running do
    local run = running[index]
    if not run.over then
      local ok, failure = xpcall(advance, debug.traceback, run, delta)
      if not ok then
        run.over = true
        Kest.Console.error(failure)
      end
    end
  end
  for index = #running, 1, -1 do
    if running[index].over then table.remove(running, index) end
  end
end

return tween
