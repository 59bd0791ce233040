/*
 * Reads markup from left to right and splits it into plain text and one look for each code point.
 * RichText::Parse cleans the input, then offers each bracketed piece to the Parser; what is
 * refused as a tag goes into the text as it was written. Opening tags push onto a stack of
 * colours, scales or bolds, and Append gives new characters the top of each. Literal uses the same
 * Append without reading tags.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";
constexpr TextGradient kGoldenVertical{Color::Hex(0xFFF7A8), Color::Hex(0xFF9A0A)};
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;

std::optional<TextGradient> ParseColor(std::string_view value) {
    // The basic HTML green is too dark to read inside an outline.
    const std::optional<Color> color = value == "green" ? Color::Green() : Color::Parse(value);
    if (!color) return std::nullopt;
    return TextGradient{*color, *color};
}

// "40", "+4", "-4" or "80%".
std::optional<float> ParseScale(std::string_view value, float baseSize) {
    // With a base size of 20, "40" gives 40 / 20 = 2, "+4" gives 1 + 4 / 20 = 1.2, "-4" gives 0.8
    // and "80%" gives 0.8.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars reads a minus sign but refuses a plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(size_t(end - value.data()));
    const float scale = (relative ? 1 : 0) + number / (unit == "%" ? 100 : baseSize);
    // A base size of zero makes the division infinite or not a number, which must be caught before
    // the clamp.
    if (error != std::errc() || !std::isfinite(scale) || (!unit.empty() && unit != "%")) return std::nullopt;
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    // Text and looks grow together here, which keeps them in step: a look is added for each code
    // point, not for each byte.
    void Append(std::string_view text, Sprite sprite = {}) {
        CharacterLook look{.bold = !_bolds.empty(), .sprite = sprite};
        if (!_colors.empty()) look.color = _colors.back();
        if (!_scales.empty()) look.scale = _scales.back();
        _result.plain += text;
        _result.looks.insert(_result.looks.end(), Strings::Length(text), look);
    }

    // Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = Strings::ToLower(tag.substr(0, equals));
        const std::string value = equals == tag.npos ? "" : Strings::Trim(tag.substr(equals + 1), "\"' ");
        // A value that cannot be read makes Push return false, so the whole tag stays visible as
        // text.
        if (name == "color") return Push(_colors, ParseColor(value));
        if (name == "gradient") return value == "GoldenVertical" && Push(_colors, std::optional(kGoldenVertical));
        if (name == "size") return Push(_scales, ParseScale(value, _baseSize));
        if (name == "b") return Push(_bolds, std::optional(true));
        // Colours and gradients share a stack, so either closing tag ends whichever was opened
        // last.
        if (name == "/color" || name == "/gradient") return Pop(_colors);
        if (name == "/size") return Pop(_scales);
        if (name == "/b") return Pop(_bolds);
        if (name == "br" || name == "br/") {
            Append("\n");
            return true;
        }
        if (name != "sprite") return false;
        // An unknown sprite adds nothing, yet its tag is still taken out of the text.
        if (const Sprite sprite = Sprite::Find(value)) Append(kObjectReplacement, sprite);
        return true;
    }

    RichText Finish() { return std::move(_result); }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing to close is swallowed without effect.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _baseSize;
    RichText _result;
    std::vector<TextGradient> _colors;
    std::vector<float> _scales;
    std::vector<bool> _bolds;
};

// The shaper takes only valid UTF-8, and would stop at a zero byte.
std::string Clean(std::string_view text) {
    std::string clean = Strings::Sanitize(text);
    std::erase(clean, '\0');
    return clean;
}

}  // namespace

RichText RichText::Parse(std::string_view markup, float baseSize) {
    const std::string clean = Clean(markup);
    Parser parser(baseSize);
    for (std::string_view rest = clean; !rest.empty();) {
        // A second '<' before any '>' means the first opened no tag. In "<3 <b>hi", "<3 " becomes
        // text and "<b>" is then tried on its own.
        const size_t close = rest.starts_with('<') ? rest.find_first_of("<>", 1) : rest.npos;
        if (close != rest.npos && rest[close] == '>' && parser.Apply(rest.substr(1, close - 1))) {
            rest.remove_prefix(close + 1);
        } else {
            // The search starts at 1, so at least one byte is taken even when the text begins with
            // a refused '<', and the loop must end.
            const std::string_view words = rest.substr(0, rest.find('<', 1));
            parser.Append(words);
            rest.remove_prefix(words.size());
        }
    }
    return parser.Finish();
}

RichText RichText::Literal(std::string_view text) {
    // The base size matters only to size tags, and none are read here.
    Parser parser(1);
    parser.Append(Clean(text));
    return parser.Finish();
}

}  // namespace Engine
