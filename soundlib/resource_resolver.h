// Native builds only: where the host's resolver of module resources is kept.
#pragma once

#include "soundlib/fssound_control.h"

namespace q58::sound {

void set_resource_resolver(FSSoundResourceResolver resolver);

}  // namespace q58::sound
