#pragma once

namespace qb::features {

// What the user names in a name prompt.
enum class NamedThing
{
    Disc,
    EntryList,
    Category,
};

// The most characters a name typed by the user may have: 24 for a category
// (its title line and bar item are made for that), 25 for the rest. Names
// read from files may be longer; the stored forms cut them elsewhere.
constexpr int maxNameLength(NamedThing thing)
{
    return thing == NamedThing::Category ? 24 : 25;
}

// The name prompt's limit when its caller sets none.
constexpr int DefaultNameLength = maxNameLength(NamedThing::Disc);

} // namespace qb::features
