/*
 * Compares two value graphs and renders one as text. Both jobs walk the graph recursively from a
 * root value and remember the nodes they have met by address, which is how shared nodes are
 * recognised and how a cycle through reference nodes comes to an end. Each public call creates a
 * fresh walker, so nothing carries over between calls.
 */
#include "platform/nrbf/compare.h"

#include <bit>
#include <cstdio>
#include <map>
#include <sstream>

namespace engine::nrbf {
namespace {

// Walks both graphs in step while building a one-to-one mapping between their nodes. The first
// mismatch returns false all the way out, so entries made before it need no undoing. The maps hold
// bare addresses, so both graphs must stay alive and unchanged during the walk.
class GraphMatcher {
public:
    bool Same(const Value& a, const Value& b) {
        // Different alternatives never match: an int32 1 differs from an int64 1, and Null differs
        // from a null string pointer.
        if (a.index() != b.index()) return false;
        if (const auto* x = std::get_if<float>(&a)) {
            // Comparing bits makes a NaN equal to the same NaN and tells 0.0 from -0.0, both
            // unlike a float comparison.
            return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
        }
        if (const auto* x = std::get_if<double>(&a)) {
            return std::bit_cast<uint64_t>(*x) == std::bit_cast<uint64_t>(std::get<double>(b));
        }
        if (const auto* x = std::get_if<StringPtr>(&a)) {
            const StringPtr& y = std::get<StringPtr>(b);
            if (!*x || !y) return !*x && !y;
            // Strings are nodes too: equal text isn't enough if one side shares a single string
            // where the other has two.
            return Pair(x->get(), y.get()) && **x == *y;
        }
        if (const auto* x = std::get_if<ObjectPtr>(&a))
            return SameObject(*x, std::get<ObjectPtr>(b));
        if (const auto* x = std::get_if<ArrayPtr>(&a)) return SameArray(*x, std::get<ArrayPtr>(b));
        return a == b;
    }

private:
    // Records that `a` stands for `b`; false when either already stands for another node.
    bool Pair(const void* a, const void* b) {
        // try_emplace keeps an entry that is already there. After a1 was paired with b1, pairing
        // a1 with b2 finds b1 in forward_ and fails; pairing a2 with b1 finds a1 in backward_ and
        // fails. One map alone would miss one of these cases.
        auto [forward, newA] = forward_.try_emplace(a, b);
        auto [backward, newB] = backward_.try_emplace(b, a);
        return forward->second == b && backward->second == a;
    }

    bool SameObject(const ObjectPtr& a, const ObjectPtr& b) {
        if (!a || !b) return !a && !b;
        if (a->isValueType != b->isValueType) return false;
        // Value types have no identity, so they skip the pairing and are compared in full each
        // time.
        if (!a->isValueType) {
            // Has to be read before Pair, which inserts the node.
            const bool seen = forward_.contains(a.get());
            if (!Pair(a.get(), b.get())) return false;
            // This pair was compared before or is still being compared further up the stack.
            // Returning here is what stops the recursion on a cycle; a difference in the contents
            // is found by the earlier visit.
            if (seen) return true;
        }
        if (a->className != b->className || a->libraryName != b->libraryName ||
            a->members.size() != b->members.size()) {
            return false;
        }
        // Members are matched by position, so the same members in another order make the objects
        // differ.
        for (size_t i = 0; i < a->members.size(); ++i) {
            const Member& x = a->members[i];
            const Member& y = b->members[i];
            if (x.name != y.name || x.type != y.type || !Same(x.value, y.value)) return false;
        }
        return true;
    }

    bool SameArray(const ArrayPtr& a, const ArrayPtr& b) {
        if (!a || !b) return !a && !b;
        const bool seen = forward_.contains(a.get());
        if (!Pair(a.get(), b.get())) return false;
        if (seen) return true;
        if (a->elementType != b->elementType || a->elements.size() != b->elements.size()) {
            return false;
        }
        for (size_t i = 0; i < a->elements.size(); ++i) {
            if (!Same(a->elements[i], b->elements[i])) return false;
        }
        return true;
    }

    std::map<const void*, const void*> forward_;
    std::map<const void*, const void*> backward_;
};

std::string TypeName(const MemberType& type) {
    static const char* const kNames[] = {"Primitive", "String",   "Object",   "SystemClass",
                                         "Class",     "Object[]", "String[]", "PrimitiveArray"};
    // The mask keeps the index within the eight names whatever number the enum holds.
    std::string name = kNames[static_cast<int>(type.binaryType) & 7];
    if (type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::PrimitiveArray) {
        name += "(" + std::to_string(static_cast<int>(type.primitive)) + ")";
    } else if (!type.className.empty()) {
        name += " " + type.className;
    }
    return name;
}

// Writes the text into one stream and numbers nodes in the order they are first met. Indentation
// grows by two spaces per level.
class Dumper {
public:
    std::string Run(const Value& value) {
        Print(value, 0);
        return out_.str();
    }

private:
    void Print(const Value& value, int indent) {
        char bits[32];
        // Null and null pointers all print as null, although SameGraph tells them apart.
        if (std::holds_alternative<Null>(value)) {
            out_ << "null";
        } else if (const auto* x = std::get_if<bool>(&value)) {
            out_ << (*x ? "true" : "false");
        } else if (const auto* x = std::get_if<int32_t>(&value)) {
            out_ << "i32 " << *x;
        } else if (const auto* x = std::get_if<int64_t>(&value)) {
            out_ << "i64 " << *x;
        } else if (const auto* x = std::get_if<float>(&value)) {
            // The stream rounds the decimal form, so two different floats can look alike; the hex
            // bits show what SameGraph compares.
            std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<uint32_t>(*x));
            out_ << "f32 " << *x << " (0x" << bits << ")";
        } else if (const auto* x = std::get_if<double>(&value)) {
            std::snprintf(bits, sizeof bits, "%016llx",
                          static_cast<unsigned long long>(std::bit_cast<uint64_t>(*x)));
            out_ << "f64 " << *x << " (0x" << bits << ")";
        } else if (const auto* x = std::get_if<DateTimeValue>(&value)) {
            out_ << "date " << x->ticks << " kind " << static_cast<int>(x->kind);
        } else if (const auto* x = std::get_if<StringPtr>(&value)) {
            if (*x) {
                out_ << '"' << **x << '"';
            } else {
                out_ << "null";
            }
        } else if (const auto* x = std::get_if<ObjectPtr>(&value)) {
            PrintObject(*x, indent);
        } else if (const auto* x = std::get_if<ArrayPtr>(&value)) {
            PrintArray(*x, indent);
        }
    }

    // True when the node was printed before; prints its tag either way.
    bool Tag(const void* node) {
        // The new number is computed before the insertion, so the first node gets 1. A first visit
        // prints #1 and a later one @1.
        auto [it, inserted] = tags_.try_emplace(node, tags_.size() + 1);
        out_ << (inserted ? "#" : "@") << it->second;
        return !inserted;
    }

    void PrintObject(const ObjectPtr& object, int indent) {
        if (!object) {
            out_ << "null";
            return;
        }
        // The tag is recorded before the members are printed, so a member that points back here
        // prints only @n instead of recursing. Value types get no tag and print in full wherever
        // they occur.
        if (!object->isValueType && Tag(object.get())) return;
        out_ << (object->isValueType ? "value " : " ") << object->className;
        if (!object->libraryName.empty()) out_ << " [" << object->libraryName << "]";
        out_ << " {\n";
        for (const Member& member : object->members) {
            out_ << std::string(indent + 2, ' ') << member.name << ": " << TypeName(member.type)
                 << " = ";
            Print(member.value, indent + 2);
            out_ << "\n";
        }
        // No newline after the brace, since the caller printing the enclosing member or element
        // adds it.
        out_ << std::string(indent, ' ') << "}";
    }

    void PrintArray(const ArrayPtr& array, int indent) {
        if (!array) {
            out_ << "null";
            return;
        }
        if (Tag(array.get())) return;
        out_ << " " << TypeName(array->elementType) << " [\n";
        for (const Value& element : array->elements) {
            out_ << std::string(indent + 2, ' ');
            Print(element, indent + 2);
            out_ << "\n";
        }
        out_ << std::string(indent, ' ') << "]";
    }

    std::ostringstream out_;
    std::map<const void*, size_t> tags_;
};

}  // namespace

bool SameGraph(const Value& a, const Value& b) {
    return GraphMatcher().Same(a, b);
}

std::string Dump(const Value& value) {
    return Dumper().Run(value);
}

}  // namespace engine::nrbf
