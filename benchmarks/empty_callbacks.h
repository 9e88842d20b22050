// Every update callback of a module's records replaced by an empty one, for as long as an
// EmptyCallbacks lives: the floor of an update is the host's walk with these.
#pragma once

#include <utility>
#include <vector>

#include "host/host.h"

namespace q58::benchmarks {

// Each element type needs its own function, because a slot's pointer type names the element it
// takes. The signature and Q58_CALL must match the slot's type.
inline double Q58_CALL empty_needle(NeedleElement*) { return 0; }
inline double Q58_CALL empty_icon(IconElement*) { return 0; }
inline double Q58_CALL empty_string(StringElement*) { return 0; }
inline double Q58_CALL empty_slider(SliderElement*) { return 0; }
inline double Q58_CALL empty_moving(MovingImageElement*) { return 0; }
inline double Q58_CALL empty_sprite(SpriteElement*) { return 0; }

template <typename Fn>
inline void swap_if_set(Fn& slot, Fn empty, std::vector<std::pair<Fn*, Fn>>& saved) {
  // An unset slot stays null, so no callback appears where the module has none.
  if (slot == nullptr) return;
  // The address of the slot is kept, not just its function, so the record must stay where it is
  // until the destructor has written the function back.
  saved.emplace_back(&slot, slot);
  slot = empty;
}

// Replaces every update callback of the module's records by an empty one until destroyed.
class EmptyCallbacks {
 public:
  // The records are changed in place, so they must outlive this object. If two of these overlap on
  // the same records, the later one must be destroyed first: it saved the empty functions, and
  // would otherwise put them back last.
  explicit EmptyCallbacks(Host& host) {
    for (GaugeDefinition* g : host.gauges())
      for (const auto& v : element_views(*g)) replace(v.element);
  }
  ~EmptyCallbacks() {
    // The lists hold slots of different element types, so the order in which they are restored
    // does not matter.
    for (auto& [slot, fn] : needles_) *slot = fn;
    for (auto& [slot, fn] : icons_) *slot = fn;
    for (auto& [slot, fn] : strings_) *slot = fn;
    for (auto& [slot, fn] : sliders_) *slot = fn;
    for (auto& [slot, fn] : movings_) *slot = fn;
    for (auto& [slot, fn] : sprites_) *slot = fn;
  }

 private:
  void replace(ElementCommon* e) {
    // The kind alone decides which record type the pointer is cast to, so it must be right: a
    // wrong one would write a function pointer into some other field.
    switch (e->kind) {
      case kElementNeedle: swap_if_set(reinterpret_cast<NeedleElement*>(e)->update, &empty_needle, needles_); break;
      case kElementIcon: swap_if_set(reinterpret_cast<IconElement*>(e)->update, &empty_icon, icons_); break;
      case kElementString: swap_if_set(reinterpret_cast<StringElement*>(e)->update, &empty_string, strings_); break;
      case kElementSlider: {
        auto* s = reinterpret_cast<SliderElement*>(e);
        // The two axes are separate slots, so a slider with only update_x set adds one entry, not
        // two.
        swap_if_set(s->update_x, &empty_slider, sliders_);
        swap_if_set(s->update_y, &empty_slider, sliders_);
        break;
      }
      case kElementMovingImage: {
        auto* m = reinterpret_cast<MovingImageElement*>(e);
        swap_if_set(m->update_x, &empty_moving, movings_);
        swap_if_set(m->update_y, &empty_moving, movings_);
        break;
      }
      case kElementSprite: {
        auto* s = reinterpret_cast<SpriteElement*>(e);
        swap_if_set(s->update_x, &empty_sprite, sprites_);
        swap_if_set(s->update_y, &empty_sprite, sprites_);
        swap_if_set(s->update_rotation, &empty_sprite, sprites_);
        break;
      }
      // Elements of other kinds are left untouched.
      default: break;
    }
  }
  // Pairs of a slot's address and the function it held, in one list per callback type so that no
  // function pointer needs a cast.
  std::vector<std::pair<NeedleUpdate*, NeedleUpdate>> needles_;
  std::vector<std::pair<IconUpdate*, IconUpdate>> icons_;
  std::vector<std::pair<StringUpdate*, StringUpdate>> strings_;
  std::vector<std::pair<SliderUpdate*, SliderUpdate>> sliders_;
  std::vector<std::pair<MovingImageUpdate*, MovingImageUpdate>> movings_;
  std::vector<std::pair<SpriteUpdate*, SpriteUpdate>> sprites_;
};

}  // namespace q58::benchmarks
