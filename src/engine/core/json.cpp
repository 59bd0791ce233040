/*
 * Stores a JSON value as a kind plus one field for each sort of content, and gives forgiving
 * access to it. Reads check the kind and return a fallback or a shared null, while Add and Set
 * first turn the value into an array or object. Fields that the kind does not use stay at their
 * defaults, which Size and equality rely on.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/numbers.h"

namespace Engine {
namespace {

// One null serves every failed lookup. It is never destroyed, so references to it stay valid to
// the end of the process.
const Json& Missing() {
    static const Json* const missing = new Json();
    return *missing;
}

template <class Real>
Real Finite(Real value) {
    using Limits = std::numeric_limits<Real>;
    // NaN needs its own test because std::clamp compares, and every comparison with NaN is false,
    // so it would pass through.
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

// The double that prints as the float does.
double Widen(float value) {
    // A plain cast of 0.1f gives about 0.10000000149; writing the shortest text "0.1" and reading
    // it back gives the double 0.1.
    char text[32];
    double wide = 0;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(float value) : Json(Widen(Finite(value))) {}
Json::Json(double value) : _kind(Kind::Real), _real(Finite(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taken by value, so that a value can be replaced by one of its own children.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _real = other._real;
    _string = std::move(other._string);
    _items = std::move(other._items);
    _members = std::move(other._members);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = std::move(items);
    return json;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::vector<Member> members) {
    Json json;
    json._kind = Kind::Object;
    for (Member& member : members) {
        // Going through Set keeps keys unique: a, b and a again leave two members, with a still
        // first and holding the last value.
        json.Set(member.key, std::move(member.value));
    }
    return json;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? _integer != 0 : fallback;
}

int32_t Json::AsInt(int32_t fallback) const {
    return SaturateCast(AsLong(fallback));
}

int64_t Json::AsLong(int64_t fallback) const {
    if (!IsNumber()) return fallback;
    return IsInteger() ? _integer : SaturateCast<int64_t>(_real);
}

float Json::AsFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The clamp comes before the cast because converting a double outside the float range is
    // undefined; 1e300 gives the largest float.
    return IsNumber() ? static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest)) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (!IsNumber()) return fallback;
    return IsInteger() ? static_cast<double>(_integer) : _real;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? _string : std::string(fallback);
}

std::string Json::ToString() const {
    return IsString() ? _string : Dump();
}

size_t Json::Size() const {
    // At most one of the two lists has entries, so the sum is the size of whichever is in use, and
    // 0 for other kinds.
    return _items.size() + _members.size();
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : Missing();
}

const Json& Json::operator[](size_t index) const {
    return index < _items.size() ? _items[index] : Missing();
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : _members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::Add(Json item) {
    // Whatever the value held before is lost, a null being the usual start. The returned reference
    // lasts only until the list grows again or the value is replaced.
    if (!IsArray()) *this = Array();
    return _items.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    // An existing key keeps its place among the members and only its value changes.
    if (Json* existing = Find(key)) return *existing = std::move(value);
    return _members.emplace_back(Member{std::string(key), std::move(value)}).value;
}

bool Json::Remove(std::string_view key) {
    const auto member = std::ranges::find(_members, key, &Member::key);
    if (member == _members.end()) return false;
    _members.erase(member);
    return true;
}

bool Json::operator==(const Json& other) const {
    // An integer and a real are compared as doubles, so 1 equals 1.0. Two integers share a kind
    // and are compared exactly below.
    if (_kind != other._kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    return _integer == other._integer && _real == other._real && _string == other._string && _items == other._items &&
           _members == other._members;
}

}  // namespace Engine
