// A JSON value whose objects keep their members in order. To read and write whole records, see json_binding.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    // Text nested deeper than this does not parse.
    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Int>
    Json(Int value) : Json() {
        _kind = Kind::Integer;
        _integer = static_cast<int64_t>(value);
    }
    // A float keeps its shortest form (0.1f is 0.1). JSON has no NaN or infinity: they become 0 and the largest value.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    static Json Array(std::vector<Json> items = {});
    static Json Object();
    // Json::Object({{"name", "Ada"}, {"level", 3}})
    static Json Object(std::vector<Member> members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // None when the text is not one whole JSON value; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // Compact, or one entry to a line with that many spaces for each level.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // A value of another kind gives the fallback. Numbers are cut to fit.
    bool AsBool(bool fallback = false) const;
    int32_t AsInt(int32_t fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    // A string as it is, anything else as JSON.
    std::string ToString() const;

    // The number of items or members.
    size_t Size() const;
    // Empty for a value of another kind.
    const std::vector<Json>& Items() const { return _items; }
    const std::vector<Member>& Members() const { return _members; }

    // Reading what is not there gives null, so lookups can be chained.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // These turn a value of another kind into an empty array or object first, and return the stored value.
    Json& Add(Json item);
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    // Numbers compare by value; the order of members counts.
    bool operator==(const Json& other) const;

private:
    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Engine
