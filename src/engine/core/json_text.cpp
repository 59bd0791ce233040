// Json to and from text.

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/json.h"

namespace Engine {
namespace {

// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    std::string error;

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(int64_t value) override { return Place(value); }
    bool number_unsigned(uint64_t value) override {
        // Integers above the signed 64-bit range become reals and may lose their last digits:
        // 9223372036854775808 is the first to do so.
        return std::in_range<int64_t>(value) ? Place(value) : Place(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Place(value); }
    bool string(std::string& value) override { return Place(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // One name is enough: Store uses it as soon as the value begins, before a nested object
        // can bring keys of its own.
        _key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& failure) override {
        // The message opens with the library's own error code, in brackets.
        error = failure.what();
        if (const size_t codeEnd = error.find("] "); codeEnd != error.npos) error.erase(0, codeEnd + 2);
        return false;
    }

private:
    Json& Store(Json value) {
        // With nothing open, the value is the whole document. The returned reference is to the
        // value's place in the tree, which Open needs.
        if (_open.empty()) return root = std::move(value);
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.Add(std::move(value)) : parent.Set(_key, std::move(value));
    }

    bool Place(Json value) {
        Store(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (std::ssize(_open) == Json::kMaxDepth) {
            // A handler that returns false ends the parse without a call to parse_error, so the
            // message has to be set here.
            error = "The JSON text is nested too deeply.";
            return false;
        }
        // The container is stored while still empty and then filled in place, so the pointer must
        // be to the stored one, not to the parameter.
        _open.push_back(&Store(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    // Only the innermost container grows, so the pointers to those around it stay valid.
    std::vector<Json*> _open;
    std::string _key;
};

class TextWriter {
public:
    std::string text;

    explicit TextWriter(int indent) : _indent(indent) {}

    void Write(const Json& json) {
        switch (json.GetKind()) {
            case Json::Kind::Null: text += "null"; break;
            case Json::Kind::Bool: text += json.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: text += std::to_string(json.AsLong()); break;
            case Json::Kind::Real: WriteReal(json.AsDouble()); break;
            case Json::Kind::String: WriteString(json.AsString()); break;
            case Json::Kind::Array: WriteEntries('[', json.Items(), ']'); break;
            case Json::Kind::Object: WriteEntries('{', json.Members(), '}'); break;
        }
    }

private:
    // WriteEntries picks between the two Write overloads by entry type, so arrays and objects
    // share one loop.
    void Write(const Json::Member& member) {
        WriteString(member.key);
        text += _indent > 0 ? ": " : ":";
        Write(member.value);
    }

    // A whole number keeps a point, so that it reads back as a real one.
    void WriteReal(double value) {
        const std::string number = ToText(value);
        // 3 becomes "3.0", while a text with a point or an exponent is already taken for a real by
        // the parser.
        text += number.find_first_of(".E") == number.npos ? number + ".0" : number;
    }

    void WriteString(std::string value) {
        // The library does the quoting and escaping. Bytes that are not valid UTF-8 come out as
        // the replacement character; the default handler would throw. Other non-ASCII text stays
        // unescaped.
        text += nlohmann::json(std::move(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    template <class Entry>
    void WriteEntries(char open, const std::vector<Entry>& entries, char close) {
        text += open;
        ++_depth;
        for (const Entry& entry : entries) {
            // Addresses are compared, not values, so a later entry equal to the first still gets
            // its comma.
            if (&entry != &entries.front()) text += ',';
            BreakLine();
            Write(entry);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it. An empty container stays on one line, as [] or {}.
        --_depth;
        if (!entries.empty()) BreakLine();
        text += close;
    }

    void BreakLine() {
        // An indent of 2 at depth 3 gives six spaces; zero or less keeps the whole text on one
        // line.
        if (_indent > 0) text.append(1, '\n').append(_depth * _indent, ' ');
    }

    int _indent;
    int _depth = 0;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    TreeBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
    // Holds the message of either parse_error or the depth check. On success `error` is not
    // touched.
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    TextWriter writer(indent);
    writer.Write(*this);
    // A member of a local is not moved by itself on return, hence the explicit move.
    return std::move(writer.text);
}

}  // namespace Engine
