// Pictures of the built gauges put together from their records and this program's bitmaps,
// with every table needle shown at each point of its table: a quick look that marks and
// needles agree. Not the host's renderer; for people checking the artwork.
#pragma once

#include <filesystem>

namespace q58art {

void write_assemblies(const std::filesystem::path& dir);

}  // namespace q58art
