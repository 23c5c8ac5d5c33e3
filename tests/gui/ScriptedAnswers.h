#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace qb::guitest {

// Takes the next scripted answer of a dialog that may be cancelled (none)
// from a non-empty queue. Only a value is ever moved, never an empty
// optional: GCC takes the bytes of an empty std::optional<QString> for
// uninitialised when it is copied whole.
template <typename T> std::optional<T> takeAnswer(std::deque<std::optional<T>>& queue)
{
    std::optional<T> answer;
    if (queue.front())
        answer.emplace(std::move(*queue.front()));
    queue.pop_front();
    return answer;
}

} // namespace qb::guitest
