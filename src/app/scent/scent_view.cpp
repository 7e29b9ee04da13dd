// The key that cycles the scent view.
#include "app/scent/scent_view.h"

void cycleScentView(ScentView& view) {
  // Both counters are cleared whichever view comes next; a view not made yet starts at 0 anyway.
  if (view.map) view.map->framesToRefresh = 0;
  if (view.cloud) view.cloud->framesToRefresh = 0;
  switch (view.mode) {
    case ScentMode::Off: view.mode = ScentMode::Map; break;
    case ScentMode::Map: view.mode = ScentMode::Cloud; break;
    case ScentMode::Cloud: view.mode = ScentMode::Off; break;
  }
}
