/*
 * Splits the grid into connected regions and answers queries from the result. The constructor
 * creates one node per cell, AddAdjacentNodes fills in edges and walkability, and
 * PrecalculateComponents then floods from each unnumbered walkable cell. The queries only read the
 * stored numbers, so edges added later do not count until the precalculation runs again.
 */
#include "field/FieldGraph.h"

#include <utility>

namespace tobrins::field {

namespace {

// Static, so that AdjacentNodes can return a reference for an unknown cell without it dangling.
const std::vector<common::Int2>& NoCells() {
    static const std::vector<common::Int2> none;
    return none;
}

}  // namespace

FieldGraph::FieldGraph(std::vector<common::Int2> allNodes) : allNodes_(std::move(allNodes)) {
    nodes_.reserve(allNodes_.size());
    // Walks the member, since the parameter has been moved from; a duplicate cell keeps a single
    // node.
    for (const common::Int2& cell : allNodes_) {
        nodes_.try_emplace(cell);
    }
}

void FieldGraph::AddAdjacentNodes(common::Int2 origin, bool isWalkable,
                                  std::vector<common::Int2> adjacentNodes) {
    const auto found = nodes_.find(origin);
    if (found == nodes_.end()) {
        return;
    }
    // A cell added again gets new edges and a new flag but keeps its first place in the search
    // order.
    if (!found->second.isRecorded) {
        found->second.isRecorded = true;
        recorded_.push_back(origin);
    }
    found->second.isWalkable = isWalkable;
    found->second.adjacent = std::move(adjacentNodes);
}

void FieldGraph::PrecalculateComponents() {
    // Clearing the old regions and numbers lets the calculation be repeated after edges change.
    regions_.clear();
    for (auto& [cell, node] : nodes_) {
        node.component = 0;
    }
    std::vector<common::Int2> stack;
    for (const common::Int2& start : recorded_) {
        const Node& startNode = nodes_.at(start);
        if (!startNode.isWalkable || startNode.component != 0) {
            continue;
        }
        const auto number = static_cast<std::int32_t>(regions_.size() + 1);
        regions_.emplace_back();
        stack.push_back(start);
        while (!stack.empty()) {
            const common::Int2 cell = stack.back();
            stack.pop_back();
            Node& node = nodes_.at(cell);
            // Several neighbours can push the same cell before it is popped; without this check it
            // would be listed twice in its region.
            if (node.component != 0) {
                continue;
            }
            node.component = number;
            regions_.back().push_back(cell);
            // Pushed in edge order, so the last edge (down) is walked first.
            for (const common::Int2& next : node.adjacent) {
                const auto neighbour = nodes_.find(next);
                if (neighbour != nodes_.end() && neighbour->second.isWalkable &&
                    neighbour->second.component == 0) {
                    stack.push_back(next);
                }
            }
        }
    }
}

const FieldGraph::Node* FieldGraph::Find(common::Int2 cell) const {
    const auto found = nodes_.find(cell);
    return found == nodes_.end() ? nullptr : &found->second;
}

bool FieldGraph::AreNodesConnected(common::Int2 origin, common::Int2 target) const {
    const std::int32_t first = ComponentOf(origin);
    // Without the test for 0, two unwalkable cells would count as connected.
    return first != 0 && first == ComponentOf(target);
}

std::span<const common::Int2> FieldGraph::GetTargetNodes(common::Int2 target) const {
    const std::int32_t component = ComponentOf(target);
    if (component == 0) {
        return {};
    }
    // The span views regions_, so it is valid only until the next PrecalculateComponents.
    return regions_[static_cast<std::size_t>(component - 1)];
}

std::int32_t FieldGraph::ComponentOf(common::Int2 cell) const {
    const Node* node = Find(cell);
    return node == nullptr ? 0 : node->component;
}

const std::vector<common::Int2>& FieldGraph::AdjacentNodes(common::Int2 cell) const {
    const Node* node = Find(cell);
    return node == nullptr ? NoCells() : node->adjacent;
}

}  // namespace tobrins::field
