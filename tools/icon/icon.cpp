// Writes the game's icon: a pizza seen from above with an ant walking across it.
// Usage: icon SIZE OUTPUT.png. Every size is drawn from the shapes themselves, not scaled from a
// larger picture, and strokes never get thinner than about one and a half pixels, so the ant
// stays readable at 48 pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "png_file.h"

#include "render/math.h"

namespace {

constexpr int kSamples = 5;  // per pixel side: 25 samples smooth every edge

struct P2 {
  double x, y;
};
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator*(P2 a, double s) { return {a.x * s, a.y * s}; }
double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
double length(P2 a) { return std::sqrt(dot(a, a)); }

struct Colour {
  double r, g, b;
};
Colour rgb(int hex) { return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0}; }

// Distance from p to the segment a-b.
double segmentDistance(P2 p, P2 a, P2 b) {
  const P2 ab = b - a;
  const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
  return length(p - (a + ab * t));
}

// Inside the ellipse of centre c and radii rx, ry grown by `grow` (approximately, enough for a halo).
bool inEllipse(P2 p, P2 c, double rx, double ry, double grow) {
  const double dx = (p.x - c.x) / (rx + grow), dy = (p.y - c.y) / (ry + grow);
  return dx * dx + dy * dy <= 1.0;
}

// The ant in its own frame: head toward +x, units of the icon's width. Legs and antennae are
// polylines of two or three points.
struct Ant {
  struct Part {
    P2 centre;
    double rx, ry;
  };
  Part parts[4] = {{{-0.17, 0.0}, 0.145, 0.100},   // abdomen
                   {{-0.035, 0.0}, 0.030, 0.022},  // waist
                   {{0.035, 0.0}, 0.075, 0.052},   // thorax
                   {{0.160, 0.0}, 0.068, 0.064}};  // head
  std::vector<std::vector<P2>> strokes;

  Ant() {
    // Three legs a side, out from the thorax: the front pair reaches forward, the back pair back.
    const double hips[3] = {0.075, 0.035, -0.005};
    const double knees[3][2] = {{0.13, 0.13}, {0.05, 0.16}, {-0.07, 0.14}};
    const double feet[3][2] = {{0.21, 0.22}, {0.06, 0.27}, {-0.19, 0.24}};
    for (double side : {-1.0, 1.0}) {
      for (int i = 0; i < 3; ++i)
        strokes.push_back({{hips[i], 0.0}, {knees[i][0], side * knees[i][1]}, {feet[i][0], side * feet[i][1]}});
      strokes.push_back({{0.20, side * 0.03}, {0.27, side * 0.10}, {0.35, side * 0.09}});  // antenna
    }
  }

  // grow widens every shape by that much: the light halo that parts the ant from the pizza.
  bool covers(P2 q, double stroke, double grow) const {
    for (const Part& part : parts)
      if (inEllipse(q, part.centre, part.rx, part.ry, grow)) return true;
    for (const auto& line : strokes)
      for (size_t i = 0; i + 1 < line.size(); ++i)
        if (segmentDistance(q, line[i], line[i + 1]) <= stroke + grow) return true;
    return false;
  }
};

struct Icon {
  double pixel;  // one pixel in icon units
  Ant ant;
  P2 antCentre{0.47, 0.53};
  double antAngle = -0.80;  // walking up and to the right
  double stroke, halo;

  explicit Icon(int size) : pixel(1.0 / size) {
    stroke = std::max(0.012, 0.8 * pixel);
    halo = std::max(0.018, 1.2 * pixel);
  }

  P2 antFrame(P2 p) const {
    const P2 d = p - antCentre;
    const double c = std::cos(-antAngle), s = std::sin(-antAngle);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
  }

  // Colour and coverage of one sample; painted back to front.
  bool shade(P2 p, Colour& out) const {
    const P2 centre{0.5, 0.5};
    const double r = length(p - centre);
    const double rim = std::max(0.018, 1.0 * pixel);
    bool inside = false;
    if (r <= 0.47) {
      inside = true;
      out = r > 0.47 - rim ? rgb(0x7a4519) : r > 0.385 ? rgb(0xd08c3c) : rgb(0xf6c846);
      // A lighter band on the crust, where it rises.
      if (r > 0.405 && r < 0.445) out = rgb(0xe3a552);
      if (r <= 0.385) {
        // Pepperoni on both sides of the ant, where its legs leave room.
        for (const double degrees : {5.0, 62.0, 185.0, 242.0}) {
          const double a = degrees * kPi / 180.0;
          const P2 slice = centre + P2{std::cos(a), std::sin(a)} * 0.27;
          if (length(p - slice) <= 0.07) out = rgb(0xb5302a);
        }
      }
    }
    const P2 q = antFrame(p);
    if (ant.covers(q, stroke, halo)) {
      inside = true;
      out = rgb(0xfff4dc);
    }
    if (ant.covers(q, stroke, 0.0)) {
      inside = true;
      // A faint sheen on the back of each body part, toward the light at the top left.
      out = rgb(0x21150f);
      for (const Ant::Part& part : ant.parts)
        if (inEllipse(q, part.centre + P2{0.0, -part.ry * 0.35}, part.rx * 0.45, part.ry * 0.30, 0.0))
          out = rgb(0x5a3b2a);
    }
    return inside;
  }
};

std::vector<uint8_t> draw(int size) {
  const Icon icon(size);
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const P2 p{(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size};
          Colour c;
          if (!icon.shade(p, c)) continue;
          r += c.r, g += c.g, b += c.b, covered += 1;
        }
      }
      uint8_t* out = &pixels[(static_cast<size_t>(y) * size + x) * 4];
      if (covered > 0) {
        out[0] = static_cast<uint8_t>(std::lround(255.0 * r / covered));
        out[1] = static_cast<uint8_t>(std::lround(255.0 * g / covered));
        out[2] = static_cast<uint8_t>(std::lround(255.0 * b / covered));
      }
      out[3] = static_cast<uint8_t>(std::lround(255.0 * covered / (kSamples * kSamples)));
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: icon SIZE OUTPUT.png (SIZE 16 to 1024)\n");
    return 1;
  }
  const std::vector<uint8_t> pixels = draw(size);
  if (!writePng(argv[2], size, pixels)) {
    std::fprintf(stderr, "icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
