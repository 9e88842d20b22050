// Horizont, the attitude indicator, and Invis_HorizontAretace, its caging knob in the virtual
// cockpit. The card follows pitch and bank only while the gyro runs: uncaged, with the
// inverter on and the instruments powered. Otherwise it shows the attitude held at the last
// caging, walking back to level by 1 per update of each callback. Uncaging restarts the gyro
// from what the card shows, so the attitude at that moment becomes the new level.
#include "gauges/flight/flight_state.h"
#include "gauges/switches/electrical.h"
#include "module/registry.h"

int32_t HorizonCaged = 1;
double HorizonPitchOffset = 0;
double HorizonBankOffset = 0;
double HorizonHeldPitch = 0;
double HorizonHeldBank = 0;
int32_t HorizonSymbolOffset = 0;
VariableRecord HorizonPitchVar = variable(kTokenAttitudePitch);
VariableRecord HorizonBankVar = variable(kTokenAttitudeBank);

constexpr double kCardPitchLimit = 60.0;
constexpr int32_t kSymbolLimit = 40;
constexpr double kBallXPerReading = 0.6;
constexpr double kBallXLimit = 43.0;
constexpr double kBallRisePerReading = 0.07;

// Refreshes the supply: the gyro runs uncaged, on the inverter, with the instruments powered.
static bool gyro_running() {
  const double supply = refresh_instrument_supply();
  return HorizonCaged == 0 && InverterOn == 1 && supply != 0;
}

// One step toward level: up by 1 if below, then down by 1 if (now) above. Whole numbers reach
// 0 and stay; a fraction ends rocking between two values, -0.7 from 2.3, and sits at -0.5.
static void settle(double& held) {
  if (held != 0) {
    if (held < 0) held += 1;
    if (held > 0) held -= 1;
  }
}

static double Q58_CALL card_pitch(SpriteElement* e) {
  const double pitch = e->source_y.value.number;
  if (gyro_running()) {
    double shown = pitch + HorizonPitchOffset;
    if (shown > kCardPitchLimit) shown = kCardPitchLimit;
    if (shown < -kCardPitchLimit) shown = -kCardPitchLimit;
    return shown;
  }
  settle(HorizonHeldPitch);
  return HorizonHeldPitch;
}

static double Q58_CALL card_bank(SpriteElement* e) {
  if (gyro_running()) return HorizonBankOffset + e->source_rotation.value.number;
  settle(HorizonHeldBank);
  return HorizonHeldBank;
}

// Caging holds the card where it stands (before the pitch limit); uncaging sets the offsets so
// that the card goes on from the held values without a jump.
static int32_t Q58_CALL caging_toggle(void*, uint32_t) {
  host_read_variable(&HorizonBankVar);
  host_read_variable(&HorizonPitchVar);
  const double bank = HorizonBankVar.value.number, pitch = HorizonPitchVar.value.number;
  if (HorizonCaged == 0) {
    HorizonHeldBank = bank + HorizonBankOffset;
    HorizonHeldPitch = pitch + HorizonPitchOffset;
    HorizonCaged = 1;
  } else {
    HorizonBankOffset = HorizonHeldBank - bank;
    HorizonPitchOffset = HorizonHeldPitch - pitch;
    HorizonCaged = 0;
  }
  return 1;
}

static int32_t Q58_CALL symbol_up(void*, uint32_t) {
  if (HorizonSymbolOffset < kSymbolLimit) HorizonSymbolOffset += 1;
  return 1;
}
static int32_t Q58_CALL symbol_down(void*, uint32_t) {
  if (HorizonSymbolOffset > -kSymbolLimit) HorizonSymbolOffset -= 1;
  return 1;
}

// Image 0 is the flag; image 1 has no bitmap, so a running gyro shows none.
static double Q58_CALL caging_flag(IconElement*) { return HorizonCaged != 0 ? 0.0 : 1.0; }

static double Q58_CALL ball_x(SliderElement* e) {
  double x = e->source_x.value.number * kBallXPerReading;
  if (x > kBallXLimit) x = kBallXLimit;
  if (x < -kBallXLimit) x = -kBallXLimit;
  return x;
}
// The ball rises as it moves to either side of the tube's low point.
static double Q58_CALL ball_y(SliderElement* e) {
  double y = e->source_y.value.number * kBallRisePerReading;
  if (y > 0) y = -y;
  return y;
}

static double Q58_CALL symbol_y(SliderElement*) { return HorizonSymbolOffset; }

// ---- records ---------------------------------------------------------------------------------

// The card: no horizontal shift; pitch moves it 1.8666666 pixels a degree, bank turns it.
constexpr SpriteElement horizon_card(GaugeDefinition* gauge, ElementCommon** children) {
  SpriteElement e{};
  e.common = element(kElementSprite, kBmpHorizonCard, gauge, kImageTransparent | kImageTurningFace, children,
                     {0, 0, 147, 109});
  e.scale_x = 0.0;
  e.source_y = variable(kTokenAttitudePitch);
  e.scale_y = -1.8666666;
  e.source_rotation = variable(kTokenAttitudeBank);
  e.scale_rotation = -1.0;
  e.texture_scale_x = 1.0f;
  e.texture_scale_y = 1.0f;
  e.update_y = card_pitch;
  e.update_rotation = card_bank;
  return e;
}

static SliderElement Horizont_symbol =
    slider(element(kElementSlider, kBmpHorizonSymbol, &gauge_Horizont, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, nullptr}, {kTokenNone, 1.0, symbol_y});
static ElementCommon* Horizont_ball_children[] = {&Horizont_symbol.common, nullptr};
static SliderElement Horizont_ball =
    slider(element(kElementSlider, kBmpHorizonBall, &gauge_Horizont, kImageTransparent | kImageErase,
                   Horizont_ball_children, {138, 202}),
           {kTokenTurnBall, 1.0, ball_x}, {kTokenTurnBall, 1.0, ball_y});
static ElementCommon* Horizont_flag_children[] = {&Horizont_ball.common, nullptr};
static IconElement Horizont_flag = icon(element(kElementIcon, kBmpHorizonCageFlag, &gauge_Horizont,
                                                kImageTransparent | kImageErase, Horizont_flag_children),
                                        kTokenNone, 3, 2, caging_flag);
static ElementCommon* Horizont_card_children[] = {&Horizont_flag.common, nullptr};
static SpriteElement Horizont_card = horizon_card(&gauge_Horizont, Horizont_card_children);
static ElementCommon* Horizont_body_children[] = {&Horizont_card.common, nullptr};
static StaticImageElement Horizont_body =
    static_image(kBmpHorizonBody, &gauge_Horizont, kImageTransparent, Horizont_body_children);
static ElementCommon* Horizont_elements[] = {&Horizont_body.common, nullptr};

static MouseArea Horizont_areas[] = {
    area_parent(43789),
    area_child(253, 192, 45, 45, kCursorHand, kMouseLeft, caging_toggle),
    area_child(25, 191, 22, 45, kCursorUp, kMouseLeft | kMouseRepeat, symbol_up),
    area_child(2, 191, 22, 45, kCursorDown, kMouseLeft | kMouseRepeat, symbol_down),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Horizont = definition("Horizont", Horizont_elements, 100, Horizont_areas, service_ignore);

// ---- Invis_HorizontAretace -------------------------------------------------------------------

static MouseArea Invis_HorizontAretace_areas[] = {
    area_parent(0),
    area_child(0, 0, 80, 80, kCursorHand, kMouseLeft, caging_toggle),
    area_end_parent(),
    area_end(),
};

Q58_CLICK_SPOT(Invis_HorizontAretace);
