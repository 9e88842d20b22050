// One Save of the file named by argv[1] with the window's defaults but the pilot's 95 kg, the
// fault library (fault_shim.cpp) armed around it when it is preloaded. Prints the counts of
// the file calls Save made ("kind count" lines), then "saved", or "failed kept" or "failed
// may be incomplete" followed by the message on the lines after it.
#include <cstddef>
#include <cstdio>

#include "loadmanager/src/core/save.h"

extern "C" void q58lm_fault_arm(int on) __attribute__((weak));
extern "C" void q58lm_fault_counts(char* buf, size_t size) __attribute__((weak));

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: q58lm_save_once FILE\n");
    return 2;
  }
  q58lm::ConfigLines table;
  q58lm::ValuesForm form;
  form.weights[0] = "95";
  if (q58lm_fault_arm) q58lm_fault_arm(1);
  const q58lm::SaveResult r = q58lm::Save(table, form, argv[1]);
  if (q58lm_fault_arm) q58lm_fault_arm(0);
  static char counts[4096];
  if (q58lm_fault_counts) q58lm_fault_counts(counts, sizeof counts);
  std::printf("%s", counts);
  if (r.ok) std::printf("saved\n");
  else std::printf("failed %s\n%s", r.file_may_be_incomplete ? "may be incomplete" : "kept", r.message.c_str());
  return 0;
}
