#include "display/console/widget_layer.h"

#include <imgui_internal.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "display/font.h"

namespace kest::display {
namespace {

constexpr float kFontSize = 18;

constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},
    {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},
};

void use_desktop_clipboard(ImGuiIO& io) {
  io.SetClipboardTextFn = [](void*, const char* text) { SDL_SetClipboardText(text); };
  io.GetClipboardTextFn = [](void*) -> const char* {
    static Owned<char, SDL_free> text;
    text.reset(SDL_GetClipboardText());
    return text.get();
  };
}

Surface make_glyphs(ImFontAtlas& atlas) {
  ImFontConfig config;
  config.OversampleH = 1;
  atlas.AddFontFromFileTTF(Font::file(), kFontSize, &config, atlas.GetGlyphRangesChineseFull());
  unsigned char* pixels = nullptr;
  Size size;
  atlas.GetTexDataAsRGBA32(&pixels, &size.width, &size.height);
  return Surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.width, size.height, 32, 4 * size.width, SDL_PIXELFORMAT_RGBA32));
}

ImVec2 pixel_at(const Window& window, int mouse_x, int mouse_y) {
  const Vector2 fractions = window.fractions_of(mouse_x, mouse_y);
  return {fractions.x * window.size().width, fractions.y * window.size().height};
}

bool is_on_a_widget(ImVec2 pixel) {
  return std::ranges::any_of(ImGui::GetCurrentContext()->Windows, [pixel](const ImGuiWindow* window) {
    return window->Active && window->OuterRectClipped.Contains(pixel);
  });
}

}  // namespace

WidgetLayer::WidgetLayer(const Window& window, gl::TriangleBatch& batch)
    : window_(window), batch_(batch), context_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  for (const auto& [key, scancode] : kKeys) io.KeyMap[key] = scancode;
  use_desktop_clipboard(io);
  glyphs_.emplace(require(make_glyphs(*io.Fonts)));
  io.Fonts->ClearTexData();
}

bool WidgetLayer::take(const SDL_Event& event) {
  input_.push_back(event);
  const Size size = window_.size();
  if (event.type == SDL_FINGERDOWN)
    return is_on_a_widget({event.tfinger.x * size.width, event.tfinger.y * size.height});
  return event.type == SDL_MOUSEBUTTONDOWN && is_on_a_widget(pixel_at(window_, event.button.x, event.button.y));
}

// ImGui sees only the state of buttons and keys in each frame, so a frame gets at most one change of them.
void WidgetLayer::play_back_input() {
  ImGuiIO& io = ImGui::GetIO();
  auto next = input_.begin();
  for (bool changed = false; next != input_.end() && !changed; ++next) {
    if (next->type == SDL_MOUSEMOTION) {
      io.MousePos = pixel_at(window_, next->motion.x, next->motion.y);
    } else if (next->type == SDL_MOUSEWHEEL) {
      io.MouseWheel += static_cast<float>(next->wheel.y);
    } else if (next->type == SDL_TEXTINPUT) {
      io.AddInputCharactersUTF8(next->text.text);
    } else if (next->type == SDL_KEYDOWN || next->type == SDL_KEYUP) {
      changed = std::ranges::count(kKeys, next->key.keysym.scancode, &std::pair<ImGuiKey, SDL_Scancode>::second) > 0;
      take_key(next->key);
    } else if (next->type == SDL_MOUSEBUTTONDOWN || next->type == SDL_MOUSEBUTTONUP) {
      changed = next->button.button == SDL_BUTTON_LEFT;
      if (changed) io.MouseDown[ImGuiMouseButton_Left] = next->button.state == SDL_PRESSED;
    }
  }
  input_.erase(input_.begin(), next);
}

void WidgetLayer::take_key(const SDL_KeyboardEvent& key) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeysDown[key.keysym.scancode] = key.state == SDL_PRESSED;
  io.KeyCtrl = (key.keysym.mod & KMOD_CTRL) != 0;
  io.KeyShift = (key.keysym.mod & KMOD_SHIFT) != 0;
}

void WidgetLayer::draw(const std::function<void()>& describe) {
  const Size size = window_.size();
  const Uint64 previous_ms = std::exchange(last_frame_ms_, SDL_GetTicks64());
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(size.width), static_cast<float>(size.height)};
  const float seconds = std::max(0.001f, static_cast<float>(last_frame_ms_ - previous_ms) / 1000);
  mean_frame_seconds_ = lerp(mean_frame_seconds_, seconds, 0.1f);
  // After a slow frame a key that was only tapped must not begin to repeat.
  io.DeltaTime = std::min(seconds, 0.1f);
  play_back_input();
  ImGui::NewFrame();
  describe();
  ImGui::Render();

  glViewport(0, 0, size.width, size.height);
  glEnable(GL_SCISSOR_TEST);
  batch_.begin(glm::ortho(0.0f, io.DisplaySize.x, io.DisplaySize.y, 0.0f));
  const ImDrawData& frame = *ImGui::GetDrawData();
  for (int i = 0; i < frame.CmdListsCount; ++i) render(*frame.CmdLists[i]);
  glDisable(GL_SCISSOR_TEST);
}

void WidgetLayer::render(const ImDrawList& list) {
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const glm::ivec4 clip(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
    glScissor(clip.x, window_.size().height - clip.w, std::max(0, clip.z - clip.x), std::max(0, clip.w - clip.y));
    for (unsigned i = 0; i < command.ElemCount; ++i) {
      const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[static_cast<int>(command.IdxOffset + i)]];
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      batch_.add(*glyphs_,
                 {{vertex.pos.x, vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
    }
    batch_.flush();
  }
}

}  // namespace kest::display
