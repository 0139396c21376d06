/*
 * Turns a player record into JSON and back by running the same fields templates in both
 * directions, so a new field has to be listed just once. Writing alternates between toValue and
 * JsonWriter, and reading between readValue and JsonReader, each pair descending through nested
 * records and lists. Reading checks types and ranges, names the path of a bad value in the
 * exception, and finishes by padding short lists.
 */
#include "core/data/PlayerRecord.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace lingka {

namespace {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A float written by its shortest decimal form (0.7, not 0.699999988...), so
// the file reads like the numbers the game set.
double floatAsDouble(float f) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    // The plain widening stays as the result if the text conversion fails.
    double d = f;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

template <class T>
Json toValue(const T& value);

struct JsonWriter {
    Json& out;
    template <class T>
    void operator()(const char* key, const T& value) {
        // An ordered object appends new keys, so the output follows the order in which fields
        // visits them.
        out.emplace(key, toValue(value));
    }
};

template <class T>
Json toValue(const T& value) {
    // Must come before the arithmetic branch, which would also accept a float and widen it
    // directly.
    if constexpr (std::is_same_v<T, float>) {
        return floatAsDouble(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(toValue(element));
        return array;
    } else {
        Json object = Json::object();
        JsonWriter writer{object};
        T::fields(value, writer);
        return object;
    }
}

[[noreturn]] void wrongType(const std::string& where, const char* expected) {
    throw std::runtime_error("存档字段 " + where + " 类型错误，应为" + expected);
}

// Compares in 64 bits before narrowing, so 3000000000 for an int field throws instead of wrapping.
// A number written as 5.0 is a JSON float and is refused as the wrong type.
template <class Int>
Int readInteger(const Json& j, const std::string& where) {
    if (!j.is_number_integer()) wrongType(where, "整数");
    constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<Int>::min());
    constexpr auto hi = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > hi) throw std::runtime_error("存档字段 " + where + " 超出范围");
        return static_cast<Int>(u);
    }
    const auto s = j.get<std::int64_t>();
    // The s > 0 test guards the cast: -1 turned unsigned would exceed hi and be rejected.
    if (s < lo || (s > 0 && static_cast<std::uint64_t>(s) > hi))
        throw std::runtime_error("存档字段 " + where + " 超出范围");
    return static_cast<Int>(s);
}

template <class T>
void readValue(const Json& j, T& out, const std::string& where);

struct JsonReader {
    const Json& in;
    const std::string& path;
    template <class T>
    void operator()(const char* key, T& field) {
        const auto it = in.find(key);
        if (it == in.end()) return;  // an older save: keep the constructed value
        // The path grows with each level, giving names such as jindanData.levels[2] in errors.
        readValue(*it, field, path.empty() ? std::string(key) : path + "." + key);
    }
};

template <class T>
void readValue(const Json& j, T& out, const std::string& where) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        out = readInteger<T>(j, where);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) wrongType(where, "数字");
        out = static_cast<T>(j.get<double>());
        // Checked after the conversion, because a finite double can still be too large for a float
        // field.
        if (!std::isfinite(out)) throw std::runtime_error("存档字段 " + where + " 超出范围");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) wrongType(where, "文本");
        out = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) wrongType(where, "数组");
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // A fresh element each round, so keys missing from one entry take defaults and not its
            // neighbour's values.
            typename T::value_type element{};
            readValue(j[i], element, where + "[" + std::to_string(i) + "]");
            out.push_back(std::move(element));
        }
    } else {
        if (!j.is_object()) wrongType(where, "对象");
        JsonReader reader{j, where};
        T::fields(out, reader);
    }
}

// Keeps the entries present and appends only the missing tail: {0} padded from {1, 1, 0, 0, 0}
// becomes {0, 1, 0, 0, 0}. A longer list is left as it is.
void padTo(std::vector<int>& list, std::initializer_list<int> newGame) {
    for (std::size_t i = list.size(); i < newGame.size(); ++i) list.push_back(newGame.begin()[i]);
}

}  // namespace

Json toJson(const PlayerRecord& record) { return toValue(record); }

std::string toJsonText(const PlayerRecord& record) {
    // A name with broken UTF-8 must not make every later save fail.
    return toJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerRecord fromJson(const Json& json) {
    // Without this check an array or number would find no keys and pass as a newly constructed
    // record.
    if (!json.is_object()) throw std::runtime_error("存档记录不是 JSON 对象");
    PlayerRecord record;
    // A named string, since the reader keeps a reference to it.
    const std::string root;
    JsonReader reader{json, root};
    PlayerRecord::fields(record, reader);
    padFixedLists(record);
    return record;
}

PlayerRecord fromJsonText(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Rethrown so that callers meet one exception type for bad syntax and bad fields alike.
        throw std::runtime_error(std::string("存档记录不是有效的 JSON: ") + e.what());
    }
    return fromJson(json);
}

void padFixedLists(PlayerRecord& r) {
    padTo(r.videosToday, {0, 0, 0, 0, 0});
    padTo(r.advMaterials, {0, 0, 0, 0, 0});
    padTo(r.bookUnlockList, {1, 1, 0, 0, 0});
    padTo(r.bookLearnList, {0, 0, 0, 0, 0});
    padTo(r.jindanData.levels, {0, 0, 0, 0, 0});
    padTo(r.jindanData.attrValues, {0, 0, 0, 0, 0});
    padTo(r.lianxuData.levels, {0, 0, 0, 0, 0});
    padTo(r.lianxuData.exps, {0, 0, 0, 0, 0});
    padTo(r.lianxuData.values, {0, 0, 0, 0, 0});
    padTo(r.hetiData.levels, {0, 0, 0, 0, 0, 0, 0, 0});
    padTo(r.hetiData.exps, {0, 0, 0, 0, 0, 0, 0, 0});
    padTo(r.hetiData.values, {0, 0, 0, 0, 0, 0, 0, 0});
}

}  // namespace lingka
