#pragma once
// The UI toolkit's living example, `plimmo --scene ui-demo` (not one of the app's scenes): a canvas with
// a sliced white panel, a label in English and the same label in Arabic, a vertical scroll view of 20
// rows, an input field and a button that changes colour and text when clicked and plays "Click".
// The names and places of its objects are the ones a test checks on screen (see kUiDemo* below).

namespace engine {
class World;
}

namespace plimmo {

inline constexpr int kUiDemoSceneIndex = 100;
inline constexpr const char* kUiDemoSceneName = "ui-demo";

// Object paths from the canvas.
inline constexpr const char* kUiDemoCanvas = "UiDemoCanvas";
inline constexpr const char* kUiDemoPanel = "Panel";
inline constexpr const char* kUiDemoEnglish = "Panel/English";
inline constexpr const char* kUiDemoArabic = "Panel/Arabic";
inline constexpr const char* kUiDemoScrollView = "Panel/Scroll View";
inline constexpr const char* kUiDemoInputField = "Panel/InputField";
inline constexpr const char* kUiDemoButton = "Panel/Button";

void BuildUiDemoScene(engine::World& world);

} // namespace plimmo
