/*
 * Puts an event object between the recogniser's signals and their listeners. An event is made when
 * first asked for and fed by one relay in the matching signal, so listeners can come, go or be
 * cleared together without touching the recogniser. All events live in one service, and creating
 * that service also sets the picking camera and subscribes to scene changes.
 */
#include "host/widgets/touch_input_bridge.h"

#include <map>

#include "base/describe.h"
#include "core/events/event_mng.h"
#include "engine/camera/camera.h"

// For Pinch this gives c.property("OnPinch", &OnPinch). The bare function name is found because
// the macro is used inside a member of TouchInputBridge.
#define KEST_DESCRIBE_GESTURE_EVENT(description, kind) description.property("On" #kind, &On##kind);

namespace kest {
namespace {

using engine::GestureRecogniser;
using engine::service;

// The events that have been asked for so far.
struct Events final : engine::Service {
  Events() {
    // The listener is first called at the next scene change, so the present camera is set here.
    // The function called must not ask for Events, which is still being built.
    TouchInputBridge::on_after_change_scene(0, 0);
    EventMng::add_listener<AfterChangeScene>(&TouchInputBridge::on_after_change_scene);
  }

  std::map<engine::GestureKind, std::shared_ptr<TouchInputBridge::BaseEvent>> gestures;
  std::shared_ptr<TouchInputBridge::KeyEvent> ready;
};

// Later calls find the event and add no second relay, which would call the listeners twice. The
// relay shares ownership of the event, so the event lives at least as long as the relay.
template <class Event, class... Args>
Event& relay(std::shared_ptr<Event>& event, engine::Signal<Args...>& source) {
  if (!event) {
    event = std::make_shared<Event>();
    source.add([event](Args... args) { (*event)(args...); });
  }
  return *event;
}

}  // namespace

TouchInputBridge::BaseEvent& TouchInputBridge::event_of(engine::GestureKind kind) {
  // A new kind gets an empty slot in the map, which relay fills through the reference.
  return relay(service<Events>().gestures[kind], service<GestureRecogniser>().on(kind));
}

TouchInputBridge::KeyEvent& TouchInputBridge::OnTouchInputIsReady() {
  return relay(service<Events>().ready, service<GestureRecogniser>().on_ready);
}

void TouchInputBridge::Reset() {
  Events& events = service<Events>();
  // Clears the events but keeps the objects, because the relays are bound to these and go on
  // feeding listeners that join later.
  for (const auto& [kind, event] : events.gestures) event->clear();
  if (events.ready) events.ready->clear();
}

void TouchInputBridge::on_after_change_scene(int /*id*/, int /*last*/) {
  auto& cameras = service<GestureRecogniser>().cameras;
  cameras.clear();
  // Without a main camera the list stays empty, and the former scene's cameras are gone either
  // way.
  if (engine::Camera* main = engine::Camera::main()) cameras.emplace_back(main);
}

void TouchInputBridge::BaseEvent::describe(Class<BaseEvent>& c) { KEST_OPERATIONS(c, add, remove, clear); }
void TouchInputBridge::KeyEvent::describe(Class<KeyEvent>& c) { KEST_OPERATIONS(c, add, remove, clear); }

void TouchInputBridge::describe(Class<TouchInputBridge>& c) {
  KEST_GESTURE_EVENTS(KEST_DESCRIBE_GESTURE_EVENT, c)
  KEST_GETTERS(c, OnTouchInputIsReady);
  KEST_OPERATIONS(c, Reset, on_after_change_scene);
}

}  // namespace kest
