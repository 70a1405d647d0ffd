#pragma once
// HttpHeaders: the header lines of a request or of a reply, in the order they were given. Names are
// compared ignoring case, as HTTP has them; values are kept as they are.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    struct Entry {
        std::string name;
        std::string value;
    };

    // Replaces every header of that name with one; a new name goes last.
    void Set(std::string name, std::string value);
    // Adds a header after the others, even when one of that name exists (replies may repeat names).
    void Add(std::string name, std::string value);
    // The value of the last header of that name; nullptr when there is none.
    const std::string* Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name) != nullptr; }
    void Clear() { entries_.clear(); }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }

    // A name of token characters and a value without line breaks or NUL: anything else could start a
    // header of its own on the wire, so requests with such a header are refused.
    static bool IsValid(std::string_view name, std::string_view value);
    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<Entry> entries_;
};

} // namespace engine
