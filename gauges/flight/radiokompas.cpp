// Radiokompas, the radio compass: one needle over a fixed card 0 to 33, pointing at the relative
// bearing of the station. It is never quite still: it hunts to and fro about the bearing in a
// triangle wave half a degree per update, +-7 degrees at full signal, widening as the signal
// weakens to +-134 just above none; with no signal it stands on the bearing. One cycle of a
// half-width L takes 8 L + 2 updates, each end shown twice. The swing is shared by every
// instance and runs for the life of the module; nothing gates it.
#include "module/gauge.h"
#include "module/registry.h"

// ---- module-wide state ----------------------------------------------------------------------

double RadioCompassSwingLimit = 8;  // half-width of the swing in whole degrees, replaced at the first update
double RadioCompassSwing = 0;       // the swing's offset from the bearing, degrees
int32_t RadioCompassSwingRising = 1;
VariableRecord RadioCompassAuxVar = variable(kTokenRadioCompassAux);  // bound and refreshed, its value unused
VariableRecord RadioCompassSignalVar = variable(kTokenRadioCompassSignal);

constexpr double kFullSignal = 256;
constexpr double kNoSignal = 1;  // at or below: no signal
constexpr double kSwingStep = 0.5;

// 135 - s / 2 whole degrees: 7 at full signal, 134 just above none, 0 without signal.
static double swing_limit(double signal) {
  if (signal > kFullSignal) signal = kFullSignal;
  if (signal > kNoSignal) return truncate_to_int32(135 - signal / 2);
  return 0;
}

// The swing turns at either end; a narrower limit cuts it back in the same update.
static void swing_on() {
  if (RadioCompassSwingRising == 1) RadioCompassSwing += kSwingStep;
  if (RadioCompassSwingRising == 0) RadioCompassSwing -= kSwingStep;
  if (RadioCompassSwing > RadioCompassSwingLimit) {
    RadioCompassSwing = RadioCompassSwingLimit;
    RadioCompassSwingRising = 0;
  }
  if (-RadioCompassSwingLimit > RadioCompassSwing) {
    RadioCompassSwing = -RadioCompassSwingLimit;
    RadioCompassSwingRising = 1;
  }
}

// Degrees clockwise from the needle as drawn (pointing up, to the card's 0), whole degrees.
static double Q58_CALL radio_compass_needle(NeedleElement* e) {
  host_read_variable(&RadioCompassAuxVar);
  host_read_variable(&RadioCompassSignalVar);
  RadioCompassSwingLimit = swing_limit(RadioCompassSignalVar.value.number);
  swing_on();
  return truncate_to_int32(RadioCompassSwing + e->source.value.number);
}

static void Q58_CALL radio_compass_service(GaugeDefinition*, uint32_t code, uint32_t) {
  if (code != kServiceInstall) return;
  host_bind_variable(&RadioCompassAuxVar);
  host_bind_variable(&RadioCompassSignalVar);
}

// ---- Radiokompas ----------------------------------------------------------------------------

static NeedleElement Radiokompas_needle =
    needle(element(kElementNeedle, kBmpRadioCompassNeedle, &gauge_Radiokompas,
                   kImageTransparent | kImageErase | kImageTurningFace, nullptr, {125, 125, 9, 107}),
           {kTokenRadioCompassBearing, nullptr, 0, 6, radio_compass_needle});
static ElementCommon* Radiokompas_dial_children[] = {&Radiokompas_needle.common, nullptr};
static StaticImageElement Radiokompas_dial = static_image(
    kBmpRadioCompassDial, &gauge_Radiokompas, kImageTransparent | kImageTurningFace, Radiokompas_dial_children);
static ElementCommon* Radiokompas_elements[] = {&Radiokompas_dial.common, nullptr};

static MouseArea Radiokompas_areas[] = {
    area_parent(43776),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Radiokompas =
    definition("Radiokompas", Radiokompas_elements, 100, Radiokompas_areas, radio_compass_service);
