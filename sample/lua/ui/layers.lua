-- The three layers of the interface, from back to front.

local layers = { PANELS = "layer_0", NOTICES = "layer_1", CURTAIN = "layer_2" }

function layers.node(layer)
  return Kest.Scene.find("UGUIRoot/Canvas/" .. layer)
end

-- Loads a template below Assets/Big_art/ui_panel into a layer, and calls loaded(node) in a later frame.
function layers.load(template, layer, loaded)
  Kest.ResourceLoader.Instance:LoadPrefab("Assets/Big_art/ui_panel/" .. template .. ".prefab", function(node)
    node:set_parent(layers.node(layer), false)
    loaded(node)
  end)
end

return layers
