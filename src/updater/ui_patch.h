// The patch screen: one instance of the built-in template "UIPatch", which shows either progress or a box with a
// question. The instance is ordinary scene content and goes with the next scene load.
#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/enum.h"
#include "engine/node.h"

namespace kest {

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

KEST_ENUM(EPatchStatus, std::int32_t, StartPatch, CheckProgramVer, ProgramVersionDiff, DownloadProgram, CheckResVersion,
          ResVersionDiff, DownloadRes, ExtractRes);

inline constexpr float kMebibytesPerByte = 0x1p-20f;

class UIPatch : public Object {
 public:
  // True from the first button, false from the second.
  using Answer = Delegate<void(bool)>;

  // An Error if the template or one of its parts is missing.
  UIPatch();

  // The one button is the second, so it answers false.
  void show_confirm(const std::string& title, const std::string& content, const std::string& btnTxt, Answer call);
  void show_message_box(const std::string& title, const std::string& content, const std::string& sureText,
                        const std::string& cancelText, Answer call);
  void refresh_by_patch_status(EPatchStatus) { show_box(false); }
  void set_progress_value(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize, bool isDownloading);

 private:
  void find_parts();
  void show_versions();
  void show_box(bool shown);
  void on_click_ok() { onMsgBoxClick(true); }
  void on_click_cancel() { onMsgBoxClick(false); }

  Handle<engine::Node> go_;
  Handle<engine::Text> title_;
  Handle<engine::Text> content_;
  Handle<engine::Button> ok_btn_;
  Handle<engine::Button> cancel_btn_;
  Handle<engine::Slider> slider_;
  Handle<engine::Text> progress_text_;
  Handle<engine::Node> confirm_ui_;
  Handle<engine::Node> progress_ui_;
  Answer onMsgBoxClick;
};

}  // namespace kest
