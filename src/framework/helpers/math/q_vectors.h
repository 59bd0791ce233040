// Vectors that can be stored, and that mix with the engine's vectors of any length. Arithmetic goes component by
// component: one that the right side lacks stays as it is, and one that the left side lacks is ignored.
#pragma once

#include <algorithm>
#include <functional>

#include <boost/describe/class.hpp>

#include "engine/core/math.h"

namespace Quendel {

// Converts to and from engine vectors without a cast. A Vec3 loses its z here and gets 0 on the
// way back.
struct QVector2 {
    using Vector = Engine::Vec2;
    // Only declared here, since the struct is incomplete within its own body; the constexpr
    // definition follows it.
    static const QVector2 zero;

    constexpr QVector2(float xx, float yy) : x(xx), y(yy) {}
    // Doubles as the default constructor, which gives zeros.
    constexpr QVector2(Vector vector = {}) : QVector2(vector.x, vector.y) {}
    constexpr QVector2(Engine::Vec3 vector) : QVector2(vector.x, vector.y) {}
    operator Vector() const { return {x, y}; }
    operator Engine::Vec3() const { return {x, y, 0}; }
    // Exact, with no tolerance for rounding.
    bool Equals(const QVector2& other) const { return x == other.x && y == other.y; }

    float x;
    float y;
};
// Boost.Describe sees just the members named here, so a new field has to be added to the list.
BOOST_DESCRIBE_STRUCT(QVector2, (), (x, y))
inline constexpr QVector2 QVector2::zero;

struct QVector2Int {
    using Vector = glm::ivec2;
    static const QVector2Int zero;

    constexpr QVector2Int(int32_t xx, int32_t yy) : x(xx), y(yy) {}
    constexpr QVector2Int(Vector vector = {}) : QVector2Int(vector.x, vector.y) {}
    operator Vector() const { return {x, y}; }
    bool Equals(const QVector2Int& other) const { return x == other.x && y == other.y; }

    int32_t x;
    int32_t y;
};
BOOST_DESCRIBE_STRUCT(QVector2Int, (), (x, y))
inline constexpr QVector2Int QVector2Int::zero;

template <class Number>
struct QVector3Of {
    using Vector = glm::vec<3, Number>;
    static const QVector3Of zero;

    constexpr QVector3Of(Number xx, Number yy, Number zz) : x(xx), y(yy), z(zz) {}
    constexpr QVector3Of(Vector vector = {}) : QVector3Of(vector.x, vector.y, vector.z) {}
    operator Vector() const { return {x, y, z}; }
    bool Equals(const QVector3Of& other) const { return x == other.x && y == other.y && z == other.z; }

    Number x;
    Number y;
    Number z;
    // Stands inside the body because BOOST_DESCRIBE_STRUCT, used after the other structs, cannot
    // name a class template.
    BOOST_DESCRIBE_CLASS(QVector3Of, (), (x, y, z), (), ())
};
template <class Number>
inline constexpr QVector3Of<Number> QVector3Of<Number>::zero;
using QVector3 = QVector3Of<float>;
using QVector3Int = QVector3Of<int32_t>;

struct QVector4 {
    using Vector = Engine::Vec4;
    static const QVector4 zero;

    constexpr QVector4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
    constexpr QVector4(Vector vector = {}) : QVector4(vector.x, vector.y, vector.z, vector.w) {}
    operator Vector() const { return {x, y, z, w}; }
    bool Equals(const QVector4& other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    float x;
    float y;
    float z;
    float w;
};
BOOST_DESCRIBE_STRUCT(QVector4, (), (x, y, z, w))
inline constexpr QVector4 QVector4::zero;

// Tells the storable vectors from the engine's, which have neither member, so that the operators
// below do not take an engine vector on the left.
template <class T>
concept QVector = requires {
    typename T::Vector;
    T::zero;
};

// The result has the left side's type and length: QVector3(1, 2, 3) plus Vec2(10, 20) is (11, 22,
// 3).
template <QVector Left, class Right, class Operation>
Left PerComponent(const Left& left, const Right& right, Operation operation) {
    if constexpr (QVector<Right>) {
        // Unwraps the right side once, so that the second call goes to the other branch, which
        // needs length() and indexing.
        const typename Right::Vector plain = right;
        return PerComponent(left, plain, operation);
    } else {
        typename Left::Vector result = left;
        for (int i = 0; i < std::min(result.length(), right.length()); ++i) {
            // Stored in the left side's number type: a QVector2Int of (3, 3) times a Vec2 of (0.5,
            // 1.5) gives (1, 4).
            result[i] = operation(result[i], right[i]);
        }
        return result;
    }
}

// The right side may be an engine vector but not a plain number, since PerComponent asks for its
// length(). This holds for the other operators too.
template <QVector Left, class Right>
Left operator+(const Left& left, const Right& right) {
    return PerComponent(left, right, std::plus<>());
}
template <QVector Left, class Right>
Left operator-(const Left& left, const Right& right) {
    return PerComponent(left, right, std::minus<>());
}
// Multiplies x by x, y by y and so on; this is no dot product.
template <QVector Left, class Right>
Left operator*(const Left& left, const Right& right) {
    return PerComponent(left, right, std::multiplies<>());
}
// An integer vector must not be divided by one with a zero in it.
template <QVector Left, class Right>
Left operator/(const Left& left, const Right& right) {
    return PerComponent(left, right, std::divides<>());
}

}  // namespace Quendel
