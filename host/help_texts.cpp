/*
 * Maps numeric help ids to short English texts held in one constant table, which callers can read
 * whole as a span or search for a single id.
 */
#include "host/help_texts.h"

#include <algorithm>
#include <iterator>

namespace q58 {

namespace {

// Rows must stay in ascending id order, because the lookup is a binary search: a row out of place
// could make its own id or others come back as not found.
constexpr HelpText kHelpTexts[] = {
    {41021, "Primer"},
    {42268, "Accelerometer (push to reset)"},
    {42753, "Communication radio"},
    {42762, "Transponder"},
    {43776, "Radio compass (ADF)"},
    {43778, "Airspeed indicator"},
    {43780, "Generator switch"},
    {43783, "Altimeter"},
    {43789, "Attitude indicator"},
    {43791, "Instruments switch"},
    {43795, "Battery switch"},
    {43797, "Cylinder head temperature"},
    {43798, "Clock"},
    {43821, "Fuel tank selector"},
    {43828, "Directional gyro"},
    {43837, "Strobe light switch"},
    {43838, "Landing light switch"},
    {43840, "Light dimmer"},
    {43843, "Taxi light switch"},
    {43846, "Manifold pressure"},
    {43850, "Master switch"},
    {43855, "Oil temperature and pressure"},
    {43857, "Parking brake"},
    {43860, "Elevator trim indicator"},
    {43861, "Elevator trim"},
    {43863, "Pitot heat switch"},
    {43864, "Tachometer"},
    {43882, "Propeller lever"},
    {43884, "Throttle"},
    {43889, "Turn indicator"},
    {43894, "Vertical speed indicator"},
    {43895, "Magnetic compass"},
    {43897, "Rudder trim indicator"},
    {43898, "Rudder trim"},
    {43901, "Flaps lever"},
};

}  // namespace

std::span<const HelpText> help_texts() { return kHelpTexts; }

std::optional<std::string_view> help_text(uint32_t id) {
  // Finds the first row whose id is not below the wanted one, which need not be a match: 43779
  // stops at the row for 43780.
  const auto it = std::lower_bound(std::begin(kHelpTexts), std::end(kHelpTexts), id,
                                   [](const HelpText& row, uint32_t wanted) { return row.id < wanted; });
  // The end test comes first, since an id above 43901 leaves no row to read.
  if (it == std::end(kHelpTexts) || it->id != id) return std::nullopt;
  return it->text;
}

}  // namespace q58
