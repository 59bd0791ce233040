/*
 * Turns small values into Json and back for the templates of the header. The vector and colour
 * overloads go through one pair of helpers that match a string of letters to the components by
 * position. The scalar readers accept either the matching kind or its text form, and leave the
 * target as it was when they return false.
 */
#include "engine/core/json_binding.h"

#include <initializer_list>

#include "engine/core/format.h"

namespace Engine {
namespace {

// `names` holds one letter for each component.
Json WriteComponents(std::string_view names, std::initializer_list<float> components) {
    Json json = Json::Object();
    // The object grows by one with each letter set, so its size is also the index of the next
    // letter.
    for (const float component : components) {
        json.Set(names.substr(json.Size(), 1), component);
    }
    return json;
}

bool ReadComponents(const Json& json, std::string_view names, std::initializer_list<float*> components) {
    size_t index = 0;
    for (float* component : components) {
        // The result is dropped on purpose: a component that cannot be read keeps its value, and
        // the others are still read.
        Detail::ReadScalar(json.IsArray() ? json[index] : json[names.substr(index, 1)], *component);
        ++index;
    }
    return json.IsArray() || json.IsObject();
}

template <class T>
bool Take(const std::optional<T>& read, T& value) {
    if (read) value = *read;
    return read.has_value();
}

}  // namespace

Json EncodeJson(const Vec2& value) {
    return WriteComponents("xy", {value.x, value.y});
}

Json EncodeJson(const Vec3& value) {
    return WriteComponents("xyz", {value.x, value.y, value.z});
}

Json EncodeJson(const Vec4& value) {
    return WriteComponents("xyzw", {value.x, value.y, value.z, value.w});
}

Json EncodeJson(const Color& value) {
    return WriteComponents("rgba", {value.r, value.g, value.b, value.a});
}

bool DecodeJson(const Json& json, Vec2& value) {
    return ReadComponents(json, "xy", {&value.x, &value.y});
}

bool DecodeJson(const Json& json, Vec3& value) {
    return ReadComponents(json, "xyz", {&value.x, &value.y, &value.z});
}

bool DecodeJson(const Json& json, Vec4& value) {
    return ReadComponents(json, "xyzw", {&value.x, &value.y, &value.z, &value.w});
}

bool DecodeJson(const Json& json, Color& value) {
    return ReadComponents(json, "rgba", {&value.r, &value.g, &value.b, &value.a});
}

namespace Detail {

bool ReadScalar(const Json& json, bool& value) {
    if (json.IsBool()) return Take({json.AsBool()}, value);
    // Any number but zero is true, so 0.5 reads as true.
    return Take(json.IsNumber() ? json.AsDouble() != 0 : ParseBool(json.AsString()), value);
}

bool ReadScalar(const Json& json, int64_t& value) {
    return Take(json.IsNumber() ? json.AsLong() : ParseLong(json.AsString()), value);
}

bool ReadScalar(const Json& json, float& value) {
    return Take(json.IsNumber() ? json.AsFloat() : ParseFloat(json.AsString()), value);
}

bool ReadScalar(const Json& json, double& value) {
    return Take(json.IsNumber() ? json.AsDouble() : ParseDouble(json.AsString()), value);
}

bool ReadScalar(const Json& json, std::string& value) {
    if (json.IsNull() || json.IsArray() || json.IsObject()) return false;
    value = json.ToString();
    return true;
}

void WriteMember(Json& record, const char* name, Json value, const JsonOptions& options) {
    // The test sees the encoded value, not the C++ one, so an enumeration written by name is
    // compared as a string. Only record members pass through here; list items and map entries are
    // written whatever they hold.
    if (value.IsNull() && (options.omitNull || options.omitDefault)) return;
    if (options.omitDefault && (value == Json(0) || value == Json(false))) return;
    record.Set(name, std::move(value));
}

}  // namespace Detail
}  // namespace Engine
