#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "common/Int2.h"

namespace tobrins::field {

// The cells of the grid, the edges between walkable ones and the connected regions they form.
// Regions are numbered 1, 2, 3 ... in the order a depth-first search from each walkable cell, in
// node order, reaches them. Only walkable cells belong to a region: an obstacle or a wall cell is
// connected to nothing, not even to itself.
class FieldGraph {
public:
    explicit FieldGraph(std::vector<common::Int2> allNodes);

    // Every cell of the grid, walkable or not.
    const std::vector<common::Int2>& AllNodes() const { return allNodes_; }

    // Records a node's walkable neighbours (in the order given) and whether the node itself is
    // walkable. Nodes are numbered in the order they are added; a cell outside AllNodes is ignored.
    void AddAdjacentNodes(common::Int2 origin, bool isWalkable, std::vector<common::Int2> adjacentNodes);
    void PrecalculateComponents();

    // False when either cell is outside the grid or not walkable, or they lie in different regions.
    bool AreNodesConnected(common::Int2 origin, common::Int2 target) const;
    // The cells of the target's region in the order they were numbered; none for a cell in no region.
    std::span<const common::Int2> GetTargetNodes(common::Int2 target) const;
    // 0 for a cell in no region.
    std::int32_t ComponentOf(common::Int2 cell) const;
    const std::vector<common::Int2>& AdjacentNodes(common::Int2 cell) const;

private:
    struct Node {
        bool isRecorded = false;
        bool isWalkable = false;
        std::vector<common::Int2> adjacent;
        std::int32_t component = 0;
    };

    const Node* Find(common::Int2 cell) const;

    std::vector<common::Int2> allNodes_;
    std::unordered_map<common::Int2, Node> nodes_;
    // The order in which AddAdjacentNodes saw the nodes: the order of the searches.
    std::vector<common::Int2> recorded_;
    // The cells of region n at index n - 1, in numbering order.
    std::vector<std::vector<common::Int2>> regions_;
};

}  // namespace tobrins::field
