#pragma once
// The scent cells of the room, which the scent map shows and around which the cloud looks.
struct Scene;

// Inclusive ranges of cell indices; empty when a last index is below its first.
struct CellBox {
  int x0 = 0, y0 = 0, z0 = 0;
  int x1 = -1, y1 = -1, z1 = -1;
  bool empty() const { return x1 < x0 || y1 < y0 || z1 < z0; }
};

// The columns whose centres lie on the floor's area, from the floor's top to the ceiling's
// underside: the room's first piece is its floor, its last the ceiling. No cells without them.
CellBox roomCells(const Scene& scene);
