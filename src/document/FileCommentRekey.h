#pragma once

#include "model/DiscTree.h"
#include "model/Records.h"

#include <string>
#include <vector>

namespace qb::document {

struct RekeyedComments
{
    std::vector<model::CFileComment> kept; // keyed in the new tree
    std::vector<std::string> droppedPaths; // "/"-separated, as stored
    std::vector<std::string> droppedTexts;
};

// Moves file comments from the old tree to the new one by the path of their
// item: the same path gets the same comment; a comment whose item is gone
// (or whose key fits no item of the old tree) is dropped, never attached to
// another item.
RekeyedComments rekeyFileComments(const model::DiscTree& oldTree,
                                  const std::vector<model::CFileComment>& comments,
                                  const model::DiscTree& newTree);

} // namespace qb::document
