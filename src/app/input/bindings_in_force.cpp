/*
 * Builds one flat list of input and action pairs and answers lookups on it by scanning from the
 * front. The fixed table rows go in first and the player's after them, so where an input stands
 * twice the earlier row is found. A row's index is also its bit in rowsOf, so rows are only
 * appended and a rebuild starts from empty.
 */
#include "app/input/bindings_in_force.h"

#include "app/controls/input_names.h"
#include "app/settings/settings.h"
#include "platform/log.h"

namespace {

void add(BindingsInForce& bindings, Input input, Action action) {
  if (bindings.count == kMaxBindings) {
    platform::log("Settings: no room for %s on %s; it is left unbound.", inputName(input).c_str(), actionName(action));
    return;
  }
  // Set before count grows, so the bit is the index of the row written next: with 5 rows in, bit 5
  // (value 32) goes with rows[5].
  bindings.rowsOf[static_cast<int>(action)] |= uint64_t{1} << bindings.count;
  bindings.rows[bindings.count++] = {input, action};
}

}  // namespace

void bindingsInForce(const Settings& settings, BindingsInForce& bindings) {
  bindings = {};
  for (const Binding& binding : bindingTable())
    if (!actionName(binding.action) || !isBindable(binding.input.kind)) add(bindings, binding.input, binding.action);
  for (const BoundInput& bound : settings.bindings) add(bindings, bound.input, bound.action);
}

int rowOf(const BindingsInForce& bindings, Input input) {
  for (int row = 0; row < bindings.count; ++row)
    if (bindings.rows[row].input == input) return row;
  return -1;
}

bool inputOf(platform::Source source, int code, Input& input) {
  // The code is taken as it comes, so true here says nothing about whether the input is bound.
  if (source != platform::Source::PageButton) {
    input = {inputKindOf(source), code};
    return true;
  }
  const int row = bindingRow(source, code);
  if (row < 0) return false;
  input = bindingTable()[row].input;
  return true;
}

// Judges by the input's first row only: a second action on the same input answers false.
bool boundTo(const BindingsInForce& bindings, Input input, Action action) {
  const int row = rowOf(bindings, input);
  return row >= 0 && bindings.rows[row].action == action;
}

bool firstInputOf(const BindingsInForce& bindings, Action action, Device device, Input& input) {
  for (int row = 0; row < bindings.count; ++row)
    if (bindings.rows[row].action == action && deviceOf(bindings.rows[row].input.kind) == device) {
      input = bindings.rows[row].input;
      return true;
    }
  return false;
}
