// Fixed texts and constants of the load manager (file texts, station records, eye positions, mass limits).
#pragma once

#include <array>
#include <string_view>

namespace q58lm {

// "aircraft.cfg" in the current directory: no directory part.
inline constexpr std::string_view kFileName = "aircraft.cfg";
inline constexpr std::string_view kStationKey = "station_load.0";
inline constexpr std::string_view kEyepointKey = "eyepoint";
// What every payload-station line begins with: such a line may be overwritten by a station line.
inline constexpr std::string_view kStationPrefix = "station_load.";
inline constexpr std::string_view kOverWeightText = "Over Weight!";

inline constexpr int kStationCount = 5;

// Key of each station line, s + 0 .. s + 4.
inline constexpr std::array<std::string_view, kStationCount> kStationKeys = {
    "station_load.0", "station_load.1", "station_load.2", "station_load.3", "station_load.4"};

// Rest of record, between the pounds and the closing double quote ("Passanger" as the simulator's files spell it).
inline constexpr std::array<std::string_view, kStationCount> kStationRests = {
    ", -0.32, 0, -0.72, Pilot",           ", -0.32, 0, -0.72, CoPilot", ", -2.78, 0, -0.94, Left Passanger",
    ", -2.78, 0, -0.94, Right Passanger", ", -4.18, 0, -1.05, Baggage",
};

inline constexpr std::string_view kEyepointPortside = "eyepoint=-0.9,-1.17,1.23";
inline constexpr std::string_view kEyepointStarboard = "eyepoint=-0.9,1.17,1.23";

// Mass limit constants, kilograms.
inline constexpr long long kEmptyMassKg = 730;
inline constexpr long long kMassLimitKg = 1350;

// Window defaults: Edit1 .. Edit5, and RadioButton1 (Portside) checked.
inline constexpr std::array<std::string_view, kStationCount> kDefaultWeights = {"80", "80", "0", "0", "5"};

}  // namespace q58lm
