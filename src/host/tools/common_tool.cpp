/*
 * Gives scripts static helpers for finding nodes, converting points through the main camera,
 * picking objects, handling pointer callbacks, greying images and laying out JSON. The point
 * conversions build on each other: world to screen, then screen to a node's local space. Most
 * calls keep nothing between them; greying is the exception, because its material loads later, so
 * pending images wait in a shared service. Pointer callbacks have an order of calls:
 * BindEventTrigger must have given the node its trigger before callbacks are added or cleared.
 */
#include "host/tools/common_tool.h"

#include "base/describe.h"
#include "core/kest_log.h"
#include "engine/animation/animation_clip.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_layout.h"
#include "resources/resource_loader.h"
#include "tables/language_config.h"
#include "tables/table.h"

namespace kest {
namespace {

using engine::Camera;
using engine::Node;

// Length of the picking ray in world units; a collider farther along it is not reported.
constexpr float kTouchReach = 3000;

// The images that turn grey when the material arrives.
struct GreyRequests final : engine::Service {
  // An image is listed at most once, since set_gray_mat withdraws it before request_grey adds it.
  std::vector<Handle<engine::Image>> waiting;
};

// True if the image was waiting.
bool withdraw_grey_request(const Handle<engine::Image>& image) {
  return std::erase(engine::service<GreyRequests>().waiting, image) > 0;
}

void request_grey(const Handle<engine::Image>& image) {
  // Listed before the load is asked for, so that a callback running at once would still find the
  // request.
  engine::service<GreyRequests>().waiting.push_back(image);
  ResourceLoader::Instance()->LoadPrefab(CommonTool::graymatpath_, [image](Node& carrier) {
    // The instance serves only to carry the material, so it goes whether or not the request still
    // stands.
    carrier.destroy();
    // Withdrawing is also the test that the request still stands: ungreying during the load has
    // removed the entry. It comes first so that the entry leaves the list even if the image has
    // gone. After two quick requests, the first load to arrive applies the material and the second
    // finds nothing.
    if (withdraw_grey_request(image) && image) {
      image->material = require(carrier.get<engine::SpriteRenderer>()).material();
    }
  });
}

// Of the quoted text at the start of `json`, with its quotation marks.
std::size_t quoted_length(std::string_view json) {
  // Starts past the opening mark. A backslash skips the character after it, so "a\"b" is taken
  // whole, as 6 characters.
  std::size_t end = 1;
  while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
  // Without a closing mark, or with a backslash at the very end, `end` can pass the text, so the
  // length is capped.
  return std::min(end + 1, json.size());
}

}  // namespace

bool CommonTool::is_chinese_language_type() {
  return is_simplified_chinese(setting::Table::get_current_language_type());
}

void CommonTool::set_language_type(int type) {
  LanguageConfig::set_current_language_type(type == 0 ? engine::DeviceLanguage::Chinese
                                                      : engine::DeviceLanguage::English);
}

bool CommonTool::is_null(const Value& object) {
  // A value that holds no Ref, such as a number, is null only if it is nil.
  const Ref* ref = object.get_if<Ref>();
  return object.is_nil() || (ref && !ref->alive());
}

Node& CommonTool::create_child_game_object(Node* parent, const std::string& name) { return Node::create(name, parent); }

void CommonTool::normalize_transform(Node& transform) {
  transform.local_position = Vector3::zero;
  transform.local_rotation = Quaternion::identity;
  transform.local_scale = Vector3::one;
}

Node* CommonTool::get_child_trans(const Node* trans, std::string_view name) {
  if (!trans || name.empty()) {
    // A missing node is reported ahead of an empty name when both are wrong.
    KestLog::log_error(trans ? "[CommonTool](get_child_trans)string.IsNullOrEmpty(_name)!"
                             : "[CommonTool](get_child_trans)_trans == null!");
    return nullptr;
  }
  if (name.find('/') != name.npos) return trans->find(name);
  // Breadth-first, which is what makes the shallowest match win; the start node itself is not
  // compared. The loop walks by index because push_back may reallocate the vector and would
  // invalidate iterators.
  std::vector<const Node*> queue = {trans};
  for (std::size_t front = 0; front < queue.size(); ++front) {
    for (const auto& child : queue[front]->children()) {
      if (child->name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Vector3 CommonTool::WorldToScreenPoint(Vector3 worldPos) {
  return Camera::main() ? Camera::main()->world_to_screen(worldPos) : worldPos;
}

Vector3 CommonTool::ScreenToWorldPoint(Vector3 screenPos) {
  return Camera::main() ? Camera::main()->screen_to_world(screenPos) : screenPos;
}

Ray CommonTool::ScreenPointToRay(Vector3 screenPos) {
  return Camera::main() ? Camera::main()->screen_point_to_ray({screenPos.x, screenPos.y})
                        : Ray{Vector3::zero, Vector3::zero};
}

Vector3 CommonTool::ScreenToLocalPoint(const Node& trans, Vector3 screenPos) {
  // The screen's x and y are used as a world position at depth 0, so the result only has meaning
  // where the node's world units are pixels.
  const Vector3 local = trans.inverse_transform_point({screenPos.x, screenPos.y, 0});
  return {local.x, local.y, 0};
}

Vector3 CommonTool::WorldToLocalPoint(const Node& trans, Vector3 worldPos) {
  return ScreenToLocalPoint(trans, WorldToScreenPoint(worldPos));
}

bool CommonTool::is_obj_in_screen(Vector3 pos) {
  // Without a main camera, the unconverted world x and y are compared with the screen's size.
  const Vector3 point = WorldToScreenPoint(pos);
  return point.x >= 0 && point.x <= static_cast<float>(engine::Screen::width()) && point.y >= 0 &&
         point.y <= static_cast<float>(engine::Screen::height());
}

engine::RayHit CommonTool::get_touch_obj_by_screen_pos(Vector2 screen_pos) {
  const Ray ray = require(Camera::main()).screen_point_to_ray(screen_pos);
  return engine::Physics::raycast(ray, kTouchReach).value_or(engine::RayHit());
}

engine::RayHit CommonTool::get_touch_obj_by_screen_pos_2d(Vector2 screen_pos) {
  const Vector3 point = require(Camera::main()).screen_to_world({screen_pos.x, screen_pos.y, 0});
  const auto hit = engine::Physics::pick_2d({point.x, point.y});
  // The depth and the last value are fixed zeros, not measurements.
  return hit ? engine::RayHit{hit->collider, {point.x, point.y, 0}, 0} : engine::RayHit();
}

// Binding again keeps the trigger that is already there.
void CommonTool::BindEventTrigger(Node& go) { go.get_or_add<engine::EventTrigger>(); }

void CommonTool::AddEventCallback(Node& go, engine::PointerEventKind eventID, buttonEventCallback callback) {
  require(go.get<engine::EventTrigger>()).add(eventID, std::move(callback));
}

// Takes no event kind, so it cannot single out one callback; PressedLook widgets put theirs on the
// same trigger.
void CommonTool::ClearEventCallback(Node& go) { require(go.get<engine::EventTrigger>()).clear(); }

double CommonTool::GetAnimationClipLength(const engine::AnimationClip* clip) {
  return clip ? clip->whole_frames_length() : 0;
}

// The last two parameters are ignored: children and labels keep their look.
void CommonTool::set_gray_mat(Node* go, bool gray, bool /*include_children*/, bool /*include_label*/) {
  if (!go) return;
  auto& image = require(go->get<engine::Image>());
  // Needed for both cases: ungreying must cancel a load still under way, and greying again must
  // not list the image twice.
  withdraw_grey_request(image);
  if (gray) return request_grey(image);
  // Drops whatever material the image had, not just the grey one.
  image.material = nullptr;
}

// Takes one piece at a time off the front, a quoted text or a single character, so brackets and
// commas inside quotes have no effect on the layout. {"a":1} becomes three lines, the middle one
// being "a": 1 after two spaces. Whitespace already in the input is copied.
std::string CommonTool::JsonFormat(std::string_view json) {
  std::string text;
  std::size_t level = 0;
  while (!json.empty()) {
    const char first = json.front();
    const std::string_view piece = json.substr(0, first == '"' ? quoted_length(json) : 1);
    json.remove_prefix(piece.size());

    // A line is indented when its first piece arrives, by which time `level` counts the bracket
    // that opened it.
    if (text.ends_with('\n')) text.append(2 * level, ' ');
    if (first == '}' || first == ']') {
      // A closing bracket too many leaves the level at 0; the unsigned value would otherwise wrap
      // to a huge indent.
      level -= level > 0 ? 1 : 0;
      text.append("\r\n").append(2 * level, ' ');
    }
    text += piece;
    if (first == '{' || first == '[') ++level;
    if (first == '{' || first == '[' || first == ',') text += "\r\n";
    if (first == ':') text += ' ';
  }
  return text;
}

void CommonTool::describe(Class<CommonTool>& c) {
  KEST_OPERATIONS(c, is_chinese_language_type, set_language_type, get_color_by_rgb, is_null, create_child_game_object,
                  normalize_transform, get_child_trans, WorldToScreenPoint, ScreenToWorldPoint, ScreenPointToRay,
                  ScreenToLocalPoint, WorldToLocalPoint, UIWorldToScreenPoint, is_obj_in_screen,
                  get_touch_obj_by_screen_pos, get_touch_obj_by_screen_pos_2d, BindEventTrigger, AddEventCallback,
                  ClearEventCallback, GetAnimationClipLength, JsonFormat);
  // Registered apart because a function pointer does not carry the default arguments of the
  // declaration.
  c.operation("set_gray_mat", &set_gray_mat).defaults(false, false);
  c.operation("ScreenToLocalPoint",
              [](const engine::RectLayout& rect, Vector3 point) { return ScreenToLocalPoint(rect.node(), point); });
  c.operation("WorldToLocalPoint",
              [](const engine::RectLayout& rect, Vector3 point) { return WorldToLocalPoint(rect.node(), point); });
  describe_times(c);
}

}  // namespace kest
