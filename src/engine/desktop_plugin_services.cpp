// The desktop plug-in's tables and web pages.
#include "engine/desktop_plugin.h"
#include "engine/engine.h"
#include "engine/url_opener.h"

namespace brix::engine {
namespace {

// Nothing is laid over the game: the page goes to the user's browser.
class BrowserView final : public WebView {
public:
    void Init(Listeners listeners) override { listeners_ = std::move(listeners); }
    void LoadURL(const std::string& url) override {
        const Listener report = OpenUrl(url) ? listeners_.onLoaded : listeners_.onError;
        if (report) report(url);
    }
    void SetMargins(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) override {}
    void SetVisibility(bool visible) override { visible_ = visible; }
    bool GetVisibility() const override { return visible_; }
    bool CanGoBack() const override { return false; }
    void GoBack() override {}

private:
    Listeners listeners_;
    bool visible_ = false;
};

}  // namespace

// In the data folder, which is claimed again first where it was removed while the game runs: the tables are then made
// anew there rather than kept in the removed file, and where another copy has taken the folder meanwhile it throws,
// leaving that copy's tables alone.
SqlStore& DesktopPlugin::Tables() {
    if (Engine::Exists()) Engine::Get().HoldDataFolder();
    if (!tables_ || !tables_->StillStands()) tables_.emplace(dataFolder_ + "/tables.db");
    return *tables_;
}

void DesktopPlugin::InsertSQL(const std::string& table, std::span<const std::uint8_t> record) {
    Tables().Insert(table, UnpackRecord(record));
}

void DesktopPlugin::UpdateSQL(const std::string& table, std::span<const std::uint8_t> record, const std::string& where,
                              const std::vector<std::string>& whereArgs) {
    Tables().Update(table, UnpackRecord(record), where, whereArgs);
}

void DesktopPlugin::DeleteSQL(const std::string& table, const std::string& where,
                              const std::vector<std::string>& whereArgs) {
    Tables().Delete(table, where, whereArgs);
}

std::optional<NativePlugin::Block> DesktopPlugin::SelectSQL(const std::string& table, const std::string& get,
                                                            const std::string& where) {
    const auto rows = Tables().Select(table, get, where);
    return rows ? std::optional(PackRows(*rows)) : std::nullopt;
}

std::shared_ptr<WebView> DesktopPlugin::CreateWebView(WebViewKind /*kind*/) {
    return std::make_shared<BrowserView>();
}

}  // namespace brix::engine
