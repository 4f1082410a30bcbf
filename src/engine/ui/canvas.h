// The root of an interface: its rectangle covers the screen. What is below it is drawn, and takes the pointer, in the
// order of the tree, so later siblings lie on top.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {

class Graphic;

class Canvas : public Behaviour {
 public:
  // The canvas is scaled so that at least this much of it is on the screen.
  Vector2 reference_size = {1280, 720};
  KEST_FIELDS(reference_size);

  // Brings every layout up to date and lists what shows, from back to front.
  static std::vector<Graphic*> visible_graphics();

 protected:
  void on_enable() override { fit_screen(); }
  void on_update() override;

 private:
  void fit_screen();

  Vector2 fitted_screen_;
};

// Places the children of its node.
class LayoutGroup : public Component {
 public:
  Vector2 spacing;
  KEST_FIELDS(spacing);

  virtual void arrange() = 0;
};

// Cells of one size, row by row from the upper left corner.
class GridLayout : public LayoutGroup {
 public:
  Vector2 cell_size = {100, 100};
  KEST_FIELDS(cell_size);

  void arrange() override;
};

}  // namespace kest::engine
