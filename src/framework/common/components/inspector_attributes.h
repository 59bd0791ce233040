// Markers that tell an authoring tool how to show a field. In the game they only carry their arguments.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Quendel::Inspector {

struct CreateSettingsAssetAttribute {};
struct ExposeSettingsAssetAttribute {};
struct FolderPathAttribute {};
struct HighlightAttribute {};
struct InspectorButtonAttribute {};
struct ReadOnlyAttribute {};
struct RichTextFontMaterialsAttribute {};
struct SingleLayerAttribute {};

struct AutoFillAttribute {
    std::string Path;
};

struct SeparatorAttribute {
    std::string title;
};

struct ShowIfAttribute {
    std::string ConditionMemberName;
};

struct SpriteBoxAttribute {
    float width = 0;
    float height = 0;
};

struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

struct CommentAttribute {
    struct Label {
        std::string text;
        std::string tooltip;
    };

    explicit CommentAttribute(std::string comment, std::string tooltip = {})
        : content{tooltip.empty() ? std::move(comment) : std::move(comment) + " [?]", std::move(tooltip)} {}

    Label content;
};

// Shows a number as a member of an enumeration: the given one, or the one that a named method returns.
struct DisplayEnumAttribute {
    template <class E>
    explicit DisplayEnumAttribute(std::type_identity<E>) : EnumType(typeid(E)) {
        if (!std::is_enum_v<E>) throw std::invalid_argument("EnumType must be an enum type.");
    }
    explicit DisplayEnumAttribute(std::string methodName) : MethodName(std::move(methodName)) {}

    std::optional<std::type_index> EnumType;
    std::string MethodName;
};

}  // namespace Quendel::Inspector
