/*
 * Turns JSON text into a tree of parameter dictionaries and lists. ParseParameterJson accepts only
 * an object at the top; DictionaryOf and ValueOf then call each other, one round per level of
 * nested objects, while arrays recurse within ValueOf.
 */
#include "framework/parameter_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace {

std::optional<ParameterValue> ValueOf(const nlohmann::json& json);

Parameters DictionaryOf(const nlohmann::json& object) {
    auto dictionary = ParameterDictionary::New();
    for (const auto& [key, json] : object.items()) {
        if (auto value = ValueOf(json))
            dictionary->Set(key, std::move(*value));
    }
    return dictionary;
}

std::optional<ParameterValue> ValueOf(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::string:
            return ParameterValue(json.get<std::string>());
        case nlohmann::json::value_t::boolean:
            return ParameterValue(json.get<bool>());
        // All three number kinds are stored as double, so GetFloat reads 3 and 3.5 alike; whole
        // numbers beyond 2^53 may lose their last digits.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return ParameterValue(json.get<double>());
        case nlohmann::json::value_t::object:
            return ParameterValue(DictionaryOf(json));
        case nlohmann::json::value_t::array: {
            auto list = std::make_shared<ParameterList>();
            for (const auto& item : json) {
                // A null item is dropped and later ones move up: [1, null, 2] becomes a list of
                // two.
                if (auto value = ValueOf(item))
                    list->items.push_back(std::move(*value));
            }
            return ParameterValue(std::move(list));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

Parameters ParseParameterJson(std::string_view text) {
    if (text.empty())
        return nullptr;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Engine::Log::Warning(fmt::format("controller parameters are not JSON: {}", text));
        return nullptr;
    }
    return json.is_object() ? DictionaryOf(json) : nullptr;
}
