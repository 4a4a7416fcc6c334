// The translation of saved strings: a table of lines "key<tab>translation", which the editor helps to build.

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"

namespace brix::StreamUtil {
namespace {

constexpr const char* TABLE_FILE = "translate_table.txt";
constexpr int MAX_TRANSLATED_LENGTH = 127;

class TranslateTable {
public:
    // The file is read once, whatever comes of it.
    static TranslateTable& Get() {
        static TranslateTable table = Load();
        return table;
    }

    String Find(const String& key) const {
        const auto found = translations_.find(key);
        return found == translations_.end() ? nullptr : found->second;
    }
    bool Knows(const String& text) const { return translations_.contains(text) || translatedTexts_.contains(text); }

    void Add(const String& key, const String& translation) {
        if (translations_.insert_or_assign(key, translation).second) keysInOrder_.push_back(key);
        translatedTexts_.insert(translation);
    }

    void Save() const {
        StringBuilder text;
        for (const String& key : keysInOrder_) {
            if (text.Length() > 0) text.Append('\n');
            text.Append(key).Append('\t').Append(Find(key));
        }
        const String path =
            String::FromPath(engine::DataFolder()) + Concat("/Resources/Data/", Config::ROOT_FOLDER, TABLE_FILE);
        engine::files::WriteText(path.ToPath(), text.ToString().ToUtf8());
    }

private:
    static TranslateTable Load() {
        TranslateTable table;
        try {
            const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, false, TABLE_FILE);
            if (data.IsNull()) return table;
            for (const String& line : JString::New(data).Split(u'\n')) {
                const Array<String> fields = line.Split(u'\t');
                if (fields.Length() >= 2) table.Add(fields[0], fields[1]);
            }
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
        return table;
    }

    std::map<String, String> translations_;
    std::set<String> translatedTexts_;
    std::vector<String> keysInOrder_;
};

// Leaves out long texts, numbers, addresses and order ids.
bool IsTranslatable(const String& s) {
    if (s.IsNull() || s.Length() > MAX_TRANSLATED_LENGTH) return false;
    if (std::all_of(s.begin(), s.end(), [](char16_t unit) { return unit >= u'0' && unit <= u'9'; })) return false;
    return !s.StartsWith("http://") && !s.StartsWith("https://") && !s.StartsWith("GPA.");
}

String ToKey(const String& s) {
    return s.Replace("\r\n", "\n").Replace("\n", "\\n").Replace("\t", "\\t").Replace("\b", "");
}

}  // namespace

String ReadTranslate(const String& s) {
    if (!TranslateEnable || !IsTranslatable(s)) return s;
    const String translation = TranslateTable::Get().Find(ToKey(s));
    return translation.IsNull() ? s : translation.Replace("\\n", "\n").Replace("\\t", "\t");
}

void WriteTranslate(const String& s) {
    if (!Config::ENGINE_EDITOR || !TranslateEnable || !IsTranslatable(s)) return;
    TranslateTable& table = TranslateTable::Get();
    const String key = ToKey(s);
    if (table.Knows(key)) return;
    Log::Info(Concat(s.Length(), ":", key));
    table.Add(key, key);
    table.Save();
}

}  // namespace brix::StreamUtil
