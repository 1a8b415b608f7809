// Keyed records: what the game saves, and what the shell and a level share by reference.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brindlecove {

class Record;
using SharedRecord = std::shared_ptr<Record>;

/// Nothing, a truth value, a number, a text, a list or a record.
class Value {
public:
    using List = std::vector<Value>;

    Value() = default;
    Value(bool truth) : held_(truth) {}
    Value(int number) : held_(static_cast<double>(number)) {}
    Value(double number) : held_(number) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(List list) : held_(std::move(list)) {}
    Value(SharedRecord record) : held_(std::move(record)) {}

    /// The held `bool`, `double`, `std::string`, `List` or `SharedRecord`; null if it is something else.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&held_);
    }
    bool isNothing() const { return std::holds_alternative<std::monostate>(held_); }

    /// False for nothing, false, zero and the empty text.
    bool toBool() const;
    /// A text is read as a decimal number; NaN if there is no number to be had.
    double toNumber() const;
    /// The whole part of `toNumber()` if that lies in `low`..`high`, else `fallback`.
    int toInt(int low, int high, int fallback) const;
    /// A number is written in decimal; empty for anything but a text or a number.
    std::string toText() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, bool, double, std::string, List, SharedRecord> held_;
};

class Record {
public:
    /// The only way to make one, so that a record never carries a deleter from a module that may be unloaded.
    static SharedRecord make();

    bool has(std::string_view key) const { return values_.contains(key); }
    /// Nothing if the key is missing.
    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value value);

    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    Record() = default;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace brindlecove
