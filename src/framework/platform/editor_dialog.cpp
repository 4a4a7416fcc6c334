/*
 * Shows an editor dialog by running a tool program, passing it the values as arguments and reading
 * its answer from its output. ShowEditorDialog does all this on the main thread, where the list of
 * running tools is kept. Tools that are waited for leave the list when they finish, while "web"
 * ones stay until EndStrayProcesses.
 */
#include "framework/platform/editor_dialog.h"

#include "engine/charset.h"
#include "engine/child_process.h"
#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/url_encoder.h"

namespace brix::util::Dialog {
namespace {

constexpr const char* TOOL = "./EditorDialogs.exe";
constexpr int BELOW_CENTRE = 80;
// How the tool writes "no value".
constexpr std::u16string_view NOTHING{u"\0", 1};

// The newest is last. Main thread only.
constinit std::vector<std::shared_ptr<engine::ChildProcess>> running;

// Each value is an argument of its own, so no text can break out of its place.
std::vector<std::string> ToArguments(const std::vector<String>& values) {
    const engine::PixelRect view = engine::screen::WindowBounds();
    // The first argument is the position: a window at 100,50 of 800 by 600 gives "500,430".
    const String place = Concat(view.x + view.width / 2, ',', view.y + view.height / 2 + BELOW_CENTRE);
    std::vector<std::string> arguments{place.ToUtf8()};
    for (const String& value : values) {
        if (!value.IsNull()) arguments.push_back(value.ToUtf8());
    }
    return arguments;
}

String ReadToken(std::u16string_view token) {
    while (token.starts_with(u'"')) token.remove_prefix(1);
    while (token.ends_with(u'"')) token.remove_suffix(1);
    // Tested after the quotes are gone, so a quoted "no value" is null too.
    if (token == NOTHING) return nullptr;
    // In a URI a plus sign is itself, not a blank.
    return URLDecoder::Decode(String(token).Replace("+", "%2B"));
}

Array<String> ReadTokens(const std::string& output) {
    const String text = engine::DecodeCharset(output, "CP932").value();
    if (text.View() == NOTHING) return nullptr;
    // The cut comes before the decoding, so a blank inside a token has to arrive percent-encoded.
    Array<String> tokens = text.Split(u' ');
    for (String& token : tokens) token = ReadToken(token.View());
    return tokens;
}

}  // namespace

Array<String> ShowEditorDialog(const std::vector<String>& values, OnClosed onClosed) {
    if (!Config::ENGINE_EDITOR) return nullptr;
    return MainThread::RunOnUiThread([&]() -> Array<String> {
        const auto tool = std::make_shared<engine::ChildProcess>(TOOL, ToArguments(values), std::move(onClosed));
        // Listed before the wait, so that LastProcess can find the tool meanwhile.
        running.push_back(tool);
        // The tool has already been started here. `values` must not be empty, or at() throws.
        if (values.at(0) == "web") return nullptr;
        const std::string& output = tool->GetOutput();
        // `output` stays valid after this, because `tool` still holds the process that owns it.
        running.pop_back();
        return ReadTokens(output);
    });
}

std::shared_ptr<engine::ChildProcess> LastProcess() {
    return running.empty() ? nullptr : running.back();
}

void EndStrayProcesses() {
    for (const auto& tool : running) tool->Kill();
    running.clear();
}

}  // namespace brix::util::Dialog
