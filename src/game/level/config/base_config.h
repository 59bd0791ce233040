// The base of the configurations that are one list.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Game {

template <class T>
struct BaseConfig {
    // The key that the configuration goes by.
    std::string name;
    std::vector<T> items;

    BOOST_DESCRIBE_CLASS(BaseConfig, (), (name, items), (), ())
};

}  // namespace Game
