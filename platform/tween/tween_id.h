#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The id a tween carries for killing or completing it by id: a number (often an object's
// instance id) or a name. Numbers and names never match each other.
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : value_(static_cast<int64_t>(number)) {}
    TweenId(int64_t number) : value_(number) {}
    TweenId(const char* name) : value_(std::string(name)) {}
    TweenId(std::string_view name) : value_(std::string(name)) {}
    TweenId(std::string name) : value_(std::move(name)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    friend bool operator==(const TweenId& a, const TweenId& b) = default;

private:
    std::variant<std::monostate, int64_t, std::string> value_;
};

}  // namespace engine
