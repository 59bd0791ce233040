#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace Engine {
namespace {

// An interface that is not a component, so that finding it moves the pointer.
class Tagged {
public:
    virtual ~Tagged() = default;
    int tag = 7;
};

class Plain final : public Component {};
class Marked final : public Component, public Tagged {};
class Base : public Component {};
class Derived final : public Base, public Tagged {};

TEST(ComponentCast, LandsWhereADynamicCastDoesForEveryTypeAndEveryTimeItIsAsked) {
    Node& node = Node::Create("Node");
    Component* components[] = {&node.Add<Plain>(), &node.Add<Marked>(), &node.Add<Derived>(), &node.Add<Base>()};
    // Twice, so that the second time the remembered answers are given.
    for (int pass = 0; pass < 2; ++pass) {
        for (Component* component : components) {
            SCOPED_TRACE(typeid(*component).name());
            EXPECT_EQ(ComponentCast<Tagged>(component), dynamic_cast<Tagged*>(component));
            EXPECT_EQ(ComponentCast<Base>(component), dynamic_cast<Base*>(component));
            EXPECT_EQ(ComponentCast<const Tagged>(static_cast<const Component*>(component)),
                      dynamic_cast<const Tagged*>(component));
        }
    }
    EXPECT_EQ(ComponentCast<Tagged>(components[1])->tag, 7);
    EXPECT_EQ(node.Get<Tagged>(), dynamic_cast<Tagged*>(components[1]));
    EXPECT_EQ(node.GetAllInChildren<Tagged>().size(), 2u);
    EXPECT_EQ(ComponentCast<Tagged>(static_cast<Component*>(nullptr)), nullptr);
}

// More types than the table first has room for, each still answered as itself.
template <int N>
class Numbered final : public Component, public Tagged {
public:
    Numbered() { tag = N; }
};

template <int... N>
void ExpectEachFound(Node& node, std::integer_sequence<int, N...>) {
    Component* components[] = {&node.Add<Numbered<N>>()...};
    for (int pass = 0; pass < 2; ++pass) {
        int expected = 0;
        for (Component* component : components) {
            ASSERT_NE(ComponentCast<Tagged>(component), nullptr);
            EXPECT_EQ(ComponentCast<Tagged>(component)->tag, expected++);
        }
    }
}

TEST(ComponentCast, KeepsEveryAnswerAsTheTableGrows) {
    ExpectEachFound(Node::Create("Node"), std::make_integer_sequence<int, 40>());
}

}  // namespace
}  // namespace Engine
