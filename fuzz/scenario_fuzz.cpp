// The bench's scenario language on arbitrary bytes, run on the real module: a script error, a
// failed expectation, a host failure with its message, or a script that runs; never a crash,
// undefined behaviour or another exception. Scripts that would run more than a few thousand
// updates are left out (they are slow, not wrong).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/host.h"
#include "soundlib/fssound_control.h"
#include "tools/bench/scenario.h"

namespace {

q58::Host& host() {
  static auto* h = new q58::Host(Q58_MODULE_PATH);  // once: reading the resources is slow
  return *h;
}

// A count as the language reads it: decimal (leading zeros and all), or hexadecimal after 0x.
// Too large a count reads as the largest.
unsigned long long count_of(const std::string& word) {
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  return std::strtoull(word.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10);
}

// The updates a script asks for, roughly: every whole number after "run" or "hold ... ".
bool too_long(const std::string& text) {
  std::istringstream in(text);
  std::string word, previous;
  unsigned long long total = 0;
  int after_hold = -1;
  while (in >> word) {
    if (after_hold >= 0) ++after_hold;
    if (word == "hold") after_hold = 0;
    // Each count alone first: a huge one must not wrap the sum round.
    if (previous == "run" || after_hold == 4) {
      const unsigned long long count = count_of(word);
      if (count > 5000 || (total += count) > 5000) return true;
    }
    previous = word;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (too_long(text)) return -1;
  q58::Host& h = host();
  std::ostringstream out;
  try {
    // Traced from the start and printing everything: every value the trace or a view prints is
    // formatted (a script may still turn the trace off).
    q58::ScenarioRunner runner(h, out, {.quiet = false, .trace = true});
    runner.run_text(text, "fuzz.q58");
  } catch (const q58::ScenarioError& e) {
    if (!e.place() || e.place()->file != "fuzz.q58" || e.text().empty())
      std::abort();  // a line of the script, and what
  } catch (const q58::HostError& e) {
    if (std::string(e.what()).empty()) std::abort();
  }
  for (q58::InstanceId id : h.instances()) h.remove(id);
  // The sound library keeps every sound loaded and every call made until it is reset, and a
  // second install leaves its first sound loaded (as the slots mean it to): over millions of
  // inputs that is memory without end, so each input starts with an empty library. The slots
  // still hold their handles, which are dead now: the next play takes the reload path.
  FSSoundReset();
  (void)h.take_errors();
  h.clear_events();
  return 0;
}
