#pragma once
// Room app/scent/: the scent grid shown to the player (F2): the map, the cloud, their colours.
// The scent made visible, on key F2: off -> map -> cloud -> off. Off draws nothing and creates
// nothing; the map and the cloud make their textures, buffers and program the first time they
// show, and from then on a frame allocates nothing.
#include <memory>

#include "app/scent/scent_cloud.h"
#include "app/scent/scent_map.h"

enum class ScentMode { Off, Map, Cloud };

struct ScentView {
  ScentMode mode = ScentMode::Off;
  std::unique_ptr<ScentMap> map;      // made when the map first shows
  std::unique_ptr<ScentCloud> cloud;  // made when the cloud first shows
};

// A map or cloud that shows again is painted afresh in its first frame.
void cycleScentView(ScentView& view);
