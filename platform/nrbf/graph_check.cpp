/*
 * Checks a value graph for cycles and excessive nesting with a depth-first walk on an explicit
 * stack, and can cut a graph's links so that it is freed node by node. A node's address is its
 * identity. A visit entry is created when the node is pushed and marked done when its last child
 * is finished.
 */
#include "platform/nrbf/graph_check.h"

#include <algorithm>
#include <unordered_map>

namespace engine::nrbf {
namespace {

size_t ChildCount(const Value& node) {
    if (const auto* object = std::get_if<ObjectPtr>(&node)) return (*object)->members.size();
    return std::get<ArrayPtr>(node)->elements.size();
}

const Value& Child(const Value& node, size_t index) {
    if (const auto* object = std::get_if<ObjectPtr>(&node)) {
        return (*object)->members[index].value;
    }
    return std::get<ArrayPtr>(node)->elements[index];
}

// Null for plain values, strings and null pointers. The walk pushes only values with an identity,
// so ChildCount and Child don't meet a null pointer.
const void* Identity(const Value& value) {
    if (const auto* object = std::get_if<ObjectPtr>(&value)) return object->get();
    if (const auto* array = std::get_if<ArrayPtr>(&value)) return array->get();
    return nullptr;
}

struct Visit {
    bool done = false;
    size_t depth = 0;  // longest chain below and including the node, once done
};

struct Frame {
    // Points into `nodes` or into a parent's members or elements, which therefore must not change
    // during the walk.
    const Value* node;
    size_t nextChild = 0;
    size_t depth = 1;
};

}  // namespace

std::string CheckGraphShape(const std::vector<Value>& nodes, size_t maxDepth) {
    std::unordered_map<const void*, Visit> visits;
    std::vector<Frame> stack;
    for (const Value& start : nodes) {
        const void* startId = Identity(start);
        if (!startId || visits.contains(startId)) continue;
        visits[startId];
        stack.push_back({&start});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.nextChild == ChildCount(*frame.node)) {
                // A leaf has depth 1 and its parent 2, so with maxDepth 2 a chain of three fails
                // when its top node finishes.
                Visit& visit = visits[Identity(*frame.node)];
                visit.done = true;
                visit.depth = frame.depth;
                if (visit.depth > maxDepth) return "objects nested deeper than the limit";
                // Ends the life of `frame`, so the parent's update below reads the depth from the
                // visit entry.
                stack.pop_back();
                if (!stack.empty())
                    stack.back().depth = std::max(stack.back().depth, visit.depth + 1);
                continue;
            }
            const Value& child = Child(*frame.node, frame.nextChild++);
            const void* childId = Identity(child);
            if (!childId) continue;
            auto [it, inserted] = visits.try_emplace(childId);
            if (inserted) {
                // The push may reallocate the stack, so `frame` must not be used after it.
                stack.push_back({&child});
            } else if (!it->second.done) {
                // Entered but not done means the child is still on the stack, so it is an ancestor
                // of this node or the node itself.
                return "reference cycle";
            } else {
                // A shared node isn't walked again; its stored depth is enough.
                frame.depth = std::max(frame.depth, it->second.depth + 1);
            }
        }
    }
    return {};
}

// Pointers in `nodes` must be non-null. While the list still owns the nodes, clearing one can't
// set off a chain of destructors through the others.
void UnlinkNodes(const std::vector<Value>& nodes) {
    for (const Value& node : nodes) {
        if (const auto* object = std::get_if<ObjectPtr>(&node)) {
            for (Member& member : (*object)->members) member.value = Null{};
        } else if (const auto* array = std::get_if<ArrayPtr>(&node)) {
            (*array)->elements.clear();
        }
    }
}

}  // namespace engine::nrbf
