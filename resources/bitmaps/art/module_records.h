// Reading the module's own gauge records: the registry in `Linkage` and each gauge's element tree.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "module/exports.h"
#include "module/records.h"

namespace q58art {

// Every gauge of the module, in registry order.
std::vector<const GaugeDefinition*> registered_gauges();

// The gauge of that name, or null when the module has none.
const GaugeDefinition* find_gauge(std::string_view name);

// Every element of the gauge, parents before children, in drawing order.
void for_each_element(const GaugeDefinition& gauge, const std::function<void(const ElementCommon&)>& visit);

// The `occurrence`-th needle (from 0, in drawing order) of `gauge` drawn with `bitmap`, or null.
const NeedleElement* find_needle(std::string_view gauge, int bitmap, int occurrence = 0);

}  // namespace q58art
