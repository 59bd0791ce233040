// The attributes of one levelled thing. Answers value queries for a level, and turns them into modifiers.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/rpg/attribute_parse_extenstion.h"
#include "framework/rpg/mod.h"

namespace Quendel::RPGBase {

// Queries for one id go through GetAtt, while the modifier builders walk all of `Attributes` in
// order. The queries that need whole value lists are not const, because Attribute::GetValues
// writes set scalars into its lists.
template <std::derived_from<Attribute> T>
class AttributesCollection {
public:
    // Several may share an id: lookups take the first, and the maps add them up.
    std::vector<T> Attributes;

    virtual ~AttributesCollection() = default;

    // Points into `Attributes`, so it is good only until that vector grows or is reordered. Null
    // when the id is unknown.
    T* GetAtt(int32_t id) { return AttributeParseExtenstion::Find(Attributes, id); }
    const T* GetAtt(int32_t id) const { return AttributeParseExtenstion::Find(Attributes, id); }

    // Without a level these read the base value.
    float GetAttValue(int32_t id, float fallback) const {
        const T* attribute = GetAtt(id);
        return attribute ? attribute->value : fallback;
    }
    float GetAttValue(int32_t id, int32_t level, float fallback) const {
        const T* attribute = GetAtt(id);
        // The fallback stands in for an unknown id only. An attribute that exists but is locked
        // gives 0.
        return attribute ? attribute->GetValue(level, Attribute::kScalar) : fallback;
    }
    int32_t GetAttIntValue(int32_t id, int32_t fallback) const {
        // The id is tested first, so the 0 passed on is never the answer and the integer fallback
        // comes back without a trip through float.
        return GetAtt(id) ? Engine::RoundToInt(GetAttValue(id, 0)) : fallback;
    }
    int32_t GetAttIntValue(int32_t id, int32_t level, int32_t fallback) const {
        return GetAtt(id) ? Engine::RoundToInt(GetAttValue(id, level, 0)) : fallback;
    }
    // The fallback travels as 1 or 0 and meets the same threshold as a real value, so it comes out
    // as it went in.
    bool GetAttBoolValue(int32_t id, bool fallback) const { return GetAttValue(id, fallback ? 1 : 0) >= 1; }
    bool GetAttBoolValue(int32_t id, int32_t level, bool fallback) const {
        return GetAttValue(id, level, fallback ? 1 : 0) >= 1;
    }
    // Empty for an unknown id.
    ValueList GetAttValues(int32_t id, int32_t level) {
        T* attribute = GetAtt(id);
        // A known id below level 1 gives zeros instead, at least one of them.
        return attribute ? attribute->GetValues(level) : ValueList();
    }

    Engine::OrderedMap<int32_t, float> AssembleAtts(int32_t level) const;

    // One modifier for each attribute: of its base values, of its values at a level, or of its gain between two.
    virtual std::vector<Mod> GetMods() const;
    // The base for the other level queries: GetModsFromTo comes back here when it starts from
    // level 0, so an override takes effect there too.
    virtual std::vector<Mod> GetMods(int32_t level) { return ModsAt(level); }
    virtual ValueListsById GetModsDict(int32_t level) { return SumById(ModsAt(level)); }
    virtual std::vector<Mod> GetModsFromTo(int32_t level, int32_t nextLevel) {
        // From level 0 everything at `nextLevel` counts as gained.
        return level == 0 ? GetMods(nextLevel) : Gains(level, nextLevel);
    }
    virtual ValueListsById GetModsFromToDict(int32_t fromLevel, int32_t toLevel) {
        // Like GetModsFromTo, but summed by id, and from level 0 it goes through the virtual
        // GetModsDict.
        return fromLevel == 0 ? GetModsDict(toLevel) : SumById(Gains(fromLevel, toLevel));
    }

    // One-sided: what only `other` has is ignored, and so are unlock levels and caps.
    template <class M>
    bool IsEqual(const AttributesCollection<M>& other) const;

    std::string LogValues() const;

private:
    std::vector<Mod> ModsAt(int32_t level);
    // One modifier for each attribute, holding its values at `nextLevel` less those at `level`.
    std::vector<Mod> Gains(int32_t level, int32_t nextLevel);
    static ValueListsById SumById(const std::vector<Mod>& mods);

    BOOST_DESCRIBE_CLASS(AttributesCollection, (), (Attributes), (), ())
};

template <std::derived_from<Attribute> T>
Engine::OrderedMap<int32_t, float> AttributesCollection<T>::AssembleAtts(int32_t level) const {
    Engine::OrderedMap<int32_t, float> sums;
    for (const T& attribute : Attributes) {
        // Attributes that share an id add up: 2 and 3 under one id give 5. A locked one adds 0 but
        // still puts its id in the map.
        sums[attribute.id] += attribute.GetValue(level, Attribute::kScalar);
    }
    return sums;
}

template <std::derived_from<Attribute> T>
std::vector<Mod> AttributesCollection<T>::GetMods() const {
    std::vector<Mod> mods;
    for (const T& attribute : Attributes) {
        // An attribute without a list gives its scalar as a single amount. Neither level nor lock
        // plays a part.
        mods.emplace_back(attribute.id, attribute.values.empty() ? ValueList{attribute.value} : attribute.values);
    }
    return mods;
}

template <std::derived_from<Attribute> T>
template <class M>
bool AttributesCollection<T>::IsEqual(const AttributesCollection<M>& other) const {
    // Each own id must exist in `other`, and every attribute there with that id must match, not
    // just the first. Floats are compared exactly. An empty collection equals anything.
    return std::ranges::all_of(Attributes, [&](const Attribute& own) {
        return other.GetAtt(own.id) && std::ranges::all_of(other.Attributes, [&](const Attribute& theirs) {
                   return theirs.id != own.id || (theirs.value == own.value && theirs.increase == own.increase &&
                                                  theirs.values == own.values && theirs.increases == own.increases);
               });
    });
}

template <std::derived_from<Attribute> T>
std::string AttributesCollection<T>::LogValues() const {
    std::vector<std::string> entries;
    for (const T& attribute : Attributes) {
        // Writes the scalar base value only, with the entries parted by slashes.
        entries.push_back(Engine::Format("Id:{0}, Value:{1}", attribute.id, Engine::ToText7(attribute.value)));
    }
    return Engine::Strings::Join(entries, "/");
}

template <std::derived_from<Attribute> T>
std::vector<Mod> AttributesCollection<T>::ModsAt(int32_t level) {
    std::vector<Mod> mods;
    for (T& attribute : Attributes) {
        // Keeps the order of `Attributes`, one modifier for each, which Gains relies on to pair
        // them by index.
        mods.emplace_back(attribute.id, attribute.GetValues(level));
    }
    return mods;
}

template <std::derived_from<Attribute> T>
std::vector<Mod> AttributesCollection<T>::Gains(int32_t level, int32_t nextLevel) {
    std::vector<Mod> gains = ModsAt(nextLevel);
    for (size_t i = 0; i < gains.size(); ++i) {
        // With a value of 10 and an increase of 2 from level 1, going from level 3 to 5 gives 18
        // less 14, so 4. GetValues settles its lists before it sizes the result, so both sides
        // have the same length.
        SubtractFrom(gains[i].values, Attributes[i].GetValues(level));
    }
    return gains;
}

template <std::derived_from<Attribute> T>
ValueListsById AttributesCollection<T>::SumById(const std::vector<Mod>& mods) {
    ValueListsById sums;
    for (const Mod& mod : mods) {
        // The first modifier with an id creates its entry, and later ones are added to it.
        AddInto(sums[mod.id], mod.values);
    }
    return sums;
}

}  // namespace Quendel::RPGBase
