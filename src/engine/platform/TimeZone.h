#pragma once

/// The process's local time zone.
namespace ebrin::TimeZone {

/// From now on the zone is read once, rather than looked up on disk again at each local time made into a time stamp,
/// which opening a bundle's archive does for each of its entries. Call it before any other thread starts: it sets the
/// environment.
void ReadOnce();

}  // namespace ebrin::TimeZone
