#pragma once
// Shared by the in-process benchmarks: a started game with pizzas placed, silent, and the
// calling thread's CPU time.
#include <memory>
#include <vector>

#include "app/game.h"

// The full game at a fixed counter time (so a fixed seed), its log silenced, with a pizza lying
// on the floor-facing surface at each of `spots`.
std::unique_ptr<Game> startBenchGame(const std::vector<Vec3>& spots);

// Pizzas on the floor in the ants' start area and around it: the game a player sets up first.
inline const std::vector<Vec3> kSixFloorPizzas = {{0, -1, 2}, {1.5f, -1, 3},    {-1.5f, -1, 3},
                                                  {0, -1, 4.5f}, {2.5f, -1, 1.5f}, {-2.5f, -1, 1.5f}};

// The calling thread's CPU time: the frame's own work, whatever else the machine runs.
double threadMilliseconds();

double median(std::vector<double>& values);  // sorts `values`
