// A modifier: amounts that are added to the stat with the same id.
#pragma once

#include <cstdint>
#include <utility>

#include <boost/describe/class.hpp>

#include "framework/rpg/value_list.h"

namespace Quendel::RPGBase {

class Mod {
public:
    int32_t id = 0;
    ValueList values;

    Mod() = default;
    Mod(int32_t id, float value) : id(id), values{value} {}
    Mod(int32_t id, ValueList values) : id(id), values(std::move(values)) {}
    virtual ~Mod() = default;

    // The first amount. Both throw when there is none.
    float Value() const { return values.at(0); }
    void SetValue(float value) { values.at(0) = value; }

    // Orders by id: 1, 0 or -1.
    virtual int CompareTo(const Mod& other) const { return (id > other.id) - (id < other.id); }
    virtual void Update(float /*deltaTime*/) {}
    virtual bool IsActive() const { return true; }

    BOOST_DESCRIBE_CLASS(Mod, (), (id, values), (), ())
};

}  // namespace Quendel::RPGBase
