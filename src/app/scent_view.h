#pragma once
// The scent made visible, on key F2: off -> map -> cloud -> off. Off draws nothing and creates
// nothing; the map and the cloud make their textures, buffers and program the first time they
// show, and from then on a frame allocates nothing.
#include <memory>

#include "app/scent_cloud.h"
#include "app/scent_map.h"

enum class ScentMode { Off, Map, Cloud };

struct ScentView {
  ScentMode mode = ScentMode::Off;
  std::unique_ptr<ScentMap> map;      // made when the map first shows
  std::unique_ptr<ScentCloud> cloud;  // made when the cloud first shows
};

// A map or cloud that shows again is painted afresh in its first frame.
void cycleScentView(ScentView& view);
