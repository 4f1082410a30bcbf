#include "updater/ui_patch.h"

#include "base/format.h"
#include "engine/assets/builtin_assets.h"
#include "engine/assets/instantiate.h"
#include "engine/scene.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "launch/version_helper.h"
#include "updater/launch_text.h"

namespace kest {
namespace {

using engine::Button;
using engine::Node;
using engine::Text;

// The first T at or below `path`.
template <class T>
T& part(const Node& screen, std::string_view path) {
  const Node* node = screen.find(path);
  T* found = node ? node->get_in_children<T>(true) : nullptr;
  if (!found) throw FormatError(format_text("the patch screen has no {0} at {1}", type_name(typeid(T)), path));
  return *found;
}

void set_label(const Button& button, const std::string& text) {
  require(button.node().get_in_children<Text>(true)).text = text;
}

}  // namespace

UIPatch::UIPatch() {
  const auto screen = engine::BuiltinAssets::load<Node>("UIPatch");
  if (!screen) throw IoError("the package has no patch screen \"UIPatch\"");
  go_ = engine::instantiate(*screen);
  find_parts();
  ok_btn_->on_click.add({this, &UIPatch::on_click_ok});
  cancel_btn_->on_click.add({this, &UIPatch::on_click_cancel});
  progress_text_->text = LaunchText::inst().start_text_;
  show_box(false);
  if (Node* picture = engine::Scene::current().find("GlobalModule/UGUIRoot/Canvas/layer_0/InitImage"))
    picture->set_active(false);
  show_versions();
}

void UIPatch::find_parts() {
  title_ = part<Text>(*go_, "bg/title");
  content_ = part<Text>(*go_, "bg/content");
  ok_btn_ = part<Button>(*go_, "bg/Panel/ok");
  cancel_btn_ = part<Button>(*go_, "bg/Panel/cancel");
  slider_ = part<engine::Slider>(*go_, "progress");
  progress_text_ = part<Text>(*go_, "progress/Text");
  confirm_ui_ = go_->find("bg");
  progress_ui_ = go_->find("progress");
}

void UIPatch::show_versions() {
  const std::string program = VersionHelper::app_version();
  const std::string resources = VersionHelper::res_version();
  part<Text>(*go_, "Version").text = LaunchText::inst().mother_version_ + program;
  part<Text>(*go_, "ResVersion").text = LaunchText::inst().patch_version_ + (resources.empty() ? program : resources);
}

void UIPatch::show_box(bool shown) {
  confirm_ui_->set_active(shown);
  progress_ui_->set_active(!shown);
}

void UIPatch::show_confirm(const std::string& title, const std::string& content, const std::string& btnTxt,
                           Answer call) {
  show_message_box(title, content, "", btnTxt, std::move(call));
  ok_btn_->node().set_active(false);
}

void UIPatch::show_message_box(const std::string& title, const std::string& content, const std::string& sureText,
                               const std::string& cancelText, Answer call) {
  title_->text = title;
  content_->text = content;
  set_label(*ok_btn_, sureText);
  set_label(*cancel_btn_, cancelText);
  ok_btn_->node().set_active(true);
  onMsgBoxClick = std::move(call);
  show_box(true);
}

void UIPatch::set_progress_value(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize, bool) {
  const auto now = static_cast<float>(nowSize);
  const auto total = static_cast<float>(totalSize);
  const float ratio = now / total;
  slider_->set_value(ratio);
  const bool under_way = ratio > 0 && ratio < 0.99;
  progress_text_->text = under_way ? format_text("{0}:{3}% ({1:N2}MB/{2:N2}MB)", msg, now * kMebibytesPerByte,
                                                 total * kMebibytesPerByte, format_number(ratio * 100, "0.00"))
                                   : msg;
}

}  // namespace kest
