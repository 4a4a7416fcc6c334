#include "engine/settings.h"

#include <toml++/toml.h>

#include "engine/files.h"

namespace brix::engine {
namespace {

[[noreturn]] void Refuse(const std::string& path, const toml::source_region& where, std::string_view why) {
    throw Error(path + ":" + std::to_string(where.begin.line) + ": " + std::string(why));
}

template <typename T>
std::vector<T> ToList(const toml::array& array) {
    std::vector<T> list;
    for (const toml::node& element : array) list.push_back(element.as<T>()->get());
    return list;
}

Settings::Value ToValue(const toml::node& node, const std::string& key, const std::string& path) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* array = node.as_array()) {
        if (array->is_homogeneous<std::int64_t>()) return ToList<std::int64_t>(*array);
        if (array->empty() || array->is_homogeneous<std::string>()) return ToList<std::string>(*array);
    }
    Refuse(path, node.source(), key + " must be true or false, a whole number, a text, or a list of numbers or texts");
}

void Flatten(const toml::table& table, const std::string& prefix, const std::string& path, Settings& settings) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const auto* section = node.as_table()) {
            Flatten(*section, key + ".", path, settings);
        } else {
            settings.Set(key, ToValue(node, key, path));
        }
    }
}

}  // namespace

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

void Settings::Load(const std::string& path) {
    if (!files::IsFile(path)) return;
    try {
        Flatten(toml::parse(files::ReadText(path)), "", path, *this);
    } catch (const toml::parse_error& error) {
        Refuse(path, error.source(), error.description());
    }
}

void Settings::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
}

template <typename T>
T Settings::Find(const std::string& key, const T& fallback, const char* expected) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
    throw Error("the setting " + key + " must be " + expected);
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    return Find(key, fallback, "true or false");
}

std::int64_t Settings::GetInt(const std::string& key, std::int64_t fallback) const {
    return Find(key, fallback, "a whole number");
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key, fallback, "a text in quotes");
}

std::vector<std::int64_t> Settings::GetInts(const std::string& key, const std::vector<std::int64_t>& fallback) const {
    return Find(key, fallback, "a list of whole numbers");
}

std::vector<std::string> Settings::GetStrings(const std::string& key) const {
    return Find<std::vector<std::string>>(key, {}, "a list of texts");
}

}  // namespace brix::engine
