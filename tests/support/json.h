// A small JSON reader for the tests that check state dumps: parses one
// document into a tree, reads fields by path ("heroine.gold",
// "inventory.0") and flattens a tree into path → value text so two dumps
// can be compared field by field. Numbers keep their text, so a compare is
// exact; strings are kept as their UTF-8 bytes with escapes resolved.
#pragma once

#include <cctype>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct Json {
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
    std::string text;  // number text, string bytes, "true"/"false"/"null"
    std::vector<Json> items;                           // array elements
    std::vector<std::pair<std::string, Json>> fields;  // object fields, in order

    // The field or element at a dotted path, or nullptr when absent.
    const Json* Find(const std::string& path) const {
        const Json* at = this;
        size_t start = 0;
        while (at != nullptr && start <= path.size() && !path.empty()) {
            size_t dot = path.find('.', start);
            std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            const Json* next = nullptr;
            if (at->kind == kObject) {
                for (const auto& f : at->fields)
                    if (f.first == part) next = &f.second;
            } else if (at->kind == kArray && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
                size_t i = std::stoul(part);
                if (i < at->items.size()) next = &at->items[i];
            }
            at = next;
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return at;
    }
    // The text of a scalar at a path; throws when the path is absent, so a
    // renamed field fails loudly instead of comparing against "".
    std::string At(const std::string& path) const {
        const Json* j = Find(path);
        if (j == nullptr) throw std::runtime_error("no field " + path);
        return j->text;
    }
    long Int(const std::string& path) const { return std::stol(At(path)); }
};

namespace json_detail {

struct Reader {
    const std::string& s;
    size_t i = 0;

    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(std::string("JSON: ") + what + " at byte " + std::to_string(i));
    }
    void Space() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    }
    void Expect(char c) {
        Space();
        if (i >= s.size() || s[i] != c) Fail("unexpected character");
        ++i;
    }
    static void PutUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    std::string String() {
        Expect('"');
        std::string out;
        while (true) {
            if (i >= s.size()) Fail("unterminated string");
            char c = s[i++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) Fail("unterminated escape");
            char e = s[i++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (i + 4 > s.size()) Fail("short \\u escape");
                    PutUtf8(out, unsigned(std::stoul(s.substr(i, 4), nullptr, 16)));
                    i += 4;
                    break;
                }
                default: out += e;  // \" \\ \/
            }
        }
    }
    Json Value() {
        Space();
        if (i >= s.size()) Fail("missing value");
        Json j;
        char c = s[i];
        if (c == '{') {
            j.kind = Json::kObject;
            ++i;
            Space();
            if (i < s.size() && s[i] == '}') return ++i, j;
            while (true) {
                std::string key = String();
                Expect(':');
                j.fields.emplace_back(key, Value());
                Space();
                if (i < s.size() && s[i] == ',') { ++i; continue; }
                Expect('}');
                return j;
            }
        }
        if (c == '[') {
            j.kind = Json::kArray;
            ++i;
            Space();
            if (i < s.size() && s[i] == ']') return ++i, j;
            while (true) {
                j.items.push_back(Value());
                Space();
                if (i < s.size() && s[i] == ',') { ++i; continue; }
                Expect(']');
                return j;
            }
        }
        if (c == '"') {
            j.kind = Json::kString;
            j.text = String();
            return j;
        }
        for (const char* word : {"true", "false", "null"}) {
            std::string w = word;
            if (s.compare(i, w.size(), w) == 0) {
                j.kind = w == "null" ? Json::kNull : Json::kBool;
                j.text = w;
                i += w.size();
                return j;
            }
        }
        size_t start = i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' ||
                                s[i] == '.' || s[i] == 'e' || s[i] == 'E'))
            ++i;
        if (i == start) Fail("unexpected character");
        j.kind = Json::kNumber;
        j.text = s.substr(start, i - start);
        return j;
    }
};

inline void Flatten(const Json& j, const std::string& path, std::map<std::string, std::string>& out) {
    const std::string prefix = path.empty() ? "" : path + ".";
    if (j.kind == Json::kObject) {
        if (j.fields.empty()) out[path] = "{}";
        for (const auto& f : j.fields) Flatten(f.second, prefix + f.first, out);
    } else if (j.kind == Json::kArray) {
        if (j.items.empty()) out[path] = "[]";
        for (size_t k = 0; k < j.items.size(); ++k) Flatten(j.items[k], prefix + std::to_string(k), out);
    } else {
        // Strings are quoted so "1" and 1 differ.
        out[path] = j.kind == Json::kString ? "\"" + j.text + "\"" : j.text;
    }
}

}  // namespace json_detail

// Parses one JSON document; throws std::runtime_error on malformed text or
// on anything but white space after it.
inline Json ParseJson(const std::string& text) {
    json_detail::Reader r{text};
    Json j = r.Value();
    r.Space();
    if (r.i != text.size()) r.Fail("text after the document");
    return j;
}

// Every scalar of a tree by its dotted path ("objects.46.eventState").
inline std::map<std::string, std::string> FlattenJson(const Json& j) {
    std::map<std::string, std::string> out;
    json_detail::Flatten(j, "", out);
    return out;
}

// One line per field that differs, is missing or is extra, by path; empty
// when the two trees hold the same fields with the same values.
inline std::vector<std::string> DiffJson(const Json& expected, const Json& actual) {
    const auto want = FlattenJson(expected), got = FlattenJson(actual);
    std::vector<std::string> diffs;
    for (const auto& [path, value] : want) {
        auto it = got.find(path);
        if (it == got.end())
            diffs.push_back(path + ": missing (expected " + value + ")");
        else if (it->second != value)
            diffs.push_back(path + ": expected " + value + ", got " + it->second);
    }
    for (const auto& [path, value] : got)
        if (!want.count(path)) diffs.push_back(path + ": unexpected field (" + value + ")");
    return diffs;
}

// The state dumps in a replay's output: every line that opens with '{',
// parsed, in order.
inline std::vector<Json> ParseDumps(const std::string& out) {
    std::vector<Json> dumps;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        if (out[start] == '{') dumps.push_back(ParseJson(out.substr(start, end - start)));
        start = end + 1;
    }
    return dumps;
}

// An array field's elements as text, for comparing whole lists.
inline std::vector<std::string> JsonList(const Json& j, const std::string& path) {
    std::vector<std::string> out;
    const Json* a = j.Find(path);
    if (a == nullptr) throw std::runtime_error("no field " + path);
    for (const Json& item : a->items) out.push_back(item.text);
    return out;
}
