#include "formats/obj_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace formats {

namespace {

using Bytes = std::span<const uint8_t>;

// One line of the text, without its line feed.
struct Line {
  Bytes bytes;
  size_t next = 0;        // offset of the following line
  bool hasLineFeed = false;
};

Line lineAt(Bytes text, size_t pos) {
  const uint8_t* start = text.data() + pos;
  const void* feed = std::memchr(start, '\n', text.size() - pos);
  Line line;
  if (feed) {
    const size_t length = static_cast<const uint8_t*>(feed) - start;
    line.bytes = text.subspan(pos, length);
    line.next = pos + length + 1;
    line.hasLineFeed = true;
  } else {  // the last line may lack its line feed; it is read all the same
    line.bytes = text.subspan(pos);
    line.next = text.size();
  }
  return line;
}

// Splits a line at spaces only: tabs and carriage returns belong to the tokens.
class Tokens {
 public:
  explicit Tokens(Bytes line) : rest_(line) {}
  bool next(Bytes& token) {
    size_t start = 0;
    while (start < rest_.size() && rest_[start] == ' ') ++start;
    if (start == rest_.size()) return false;
    size_t end = start;
    while (end < rest_.size() && rest_[end] != ' ') ++end;
    token = rest_.subspan(start, end - start);
    rest_ = rest_.subspan(end);
    return true;
  }

 private:
  Bytes rest_;
};

enum class Keyword { Vertex, TexCoord, Normal, Face, Smoothing, Other };

bool tokenIs(Bytes token, const char* word) {
  const size_t length = std::strlen(word);
  return token.size() == length && std::memcmp(token.data(), word, length) == 0;
}

Keyword keywordNamed(Bytes first) {
  if (tokenIs(first, "v")) return Keyword::Vertex;
  if (tokenIs(first, "vt")) return Keyword::TexCoord;
  if (tokenIs(first, "vn")) return Keyword::Normal;
  if (tokenIs(first, "f")) return Keyword::Face;
  if (tokenIs(first, "s")) return Keyword::Smoothing;
  return Keyword::Other;
}

// Both passes classify a line by this one rule, so counting and parsing always agree. A keyword
// of data without any values is no line of that kind: "v" alone reserves no vertex.
Keyword keywordOf(Tokens& tokens) {
  Bytes first;
  if (!tokens.next(first)) return Keyword::Other;
  const Keyword keyword = keywordNamed(first);
  if (keyword == Keyword::Smoothing || keyword == Keyword::Other) return keyword;
  Tokens rest = tokens;
  Bytes value;
  return rest.next(value) ? keyword : Keyword::Other;
}

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// A decimal whose digits fit a double exactly, scaled by a power of ten a double holds exactly,
// is one correctly rounded multiplication or division: the very double strtod gives, found
// without strtod's general algorithm (Clinger's fast path). Every number of our meshes is one.
constexpr uint64_t kExactMantissaLimit = uint64_t{1} << 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowerLimit = static_cast<int>(std::size(kExactPowersOfTen)) - 1;

// Optional sign, digits, optional fraction, optional exponent; stops where the number cannot
// go on. No "inf", "nan" or hexadecimal forms; nothing numeric gives 0.
float readFloat(Bytes token) {
  size_t end = 0;
  const bool negative = end < token.size() && token[end] == '-';
  if (end < token.size() && (token[end] == '+' || token[end] == '-')) ++end;
  size_t digits = 0;
  uint64_t mantissa = 0;
  bool exact = true;  // the mantissa holds every digit
  int scale = 0;      // the power of ten of the mantissa's last digit
  const auto takeDigit = [&](uint8_t c) {
    if (mantissa >= (kExactMantissaLimit - 9) / 10) exact = false;
    else mantissa = mantissa * 10 + (c - '0');
  };
  while (end < token.size() && isDigit(token[end])) takeDigit(token[end++]), ++digits;
  if (end < token.size() && token[end] == '.') {
    ++end;
    while (end < token.size() && isDigit(token[end])) takeDigit(token[end++]), ++digits, --scale;
  }
  if (digits == 0) return 0.0f;
  if (end < token.size() && (token[end] == 'e' || token[end] == 'E')) {
    size_t exponent = end + 1;
    const bool below = exponent < token.size() && token[exponent] == '-';
    if (exponent < token.size() && (token[exponent] == '+' || token[exponent] == '-')) ++exponent;
    if (exponent < token.size() && isDigit(token[exponent])) {
      int value = 0;  // saturates far past any exact power
      for (end = exponent; end < token.size() && isDigit(token[end]); ++end)
        value = std::min(value * 10 + (token[end] - '0'), 100000);
      scale += below ? -value : value;
    }
  }
  if (exact && scale >= -kExactPowerLimit && scale <= kExactPowerLimit) {
    const double magnitude = scale >= 0 ? static_cast<double>(mantissa) * kExactPowersOfTen[scale]
                                        : static_cast<double>(mantissa) / kExactPowersOfTen[-scale];
    return static_cast<float>(negative ? -magnitude : magnitude);
  }
  // strtod needs a terminated copy; the text holds only the number, so it reads all of it.
  char small[64];
  std::string large;
  const char* number = small;
  if (end < sizeof small) {
    std::memcpy(small, token.data(), end);
    small[end] = '\0';
  } else {
    large.assign(reinterpret_cast<const char*>(token.data()), end);
    number = large.c_str();
  }
  return static_cast<float>(std::strtod(number, nullptr));
}

constexpr int64_t kIntegerLimit = int64_t{1} << 40;  // far past any array; no overflow below it

int digitValue(uint8_t c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Optional sign and digits with automatic base ("0x" hexadecimal, "0" octal), from `pos`;
// `pos` ends on the first character that is not part of the number. Saturates far out of range.
int64_t readInteger(Bytes token, size_t& pos) {
  size_t at = pos;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) negative = token[at++] == '-';
  int base = 10;
  if (at < token.size() && token[at] == '0') {
    base = 8;
    if (at + 2 < token.size() && (token[at + 1] == 'x' || token[at + 1] == 'X') &&
        digitValue(token[at + 2]) < 16) {
      base = 16;
      at += 2;
    }
  }
  const size_t first = at;
  int64_t value = 0;
  while (at < token.size() && digitValue(token[at]) < base) {
    value = value * base + digitValue(token[at++]);
    if (value > kIntegerLimit) value = kIntegerLimit;
  }
  if (at == first) return 0;  // no number: nothing consumed
  pos = at;
  return negative ? -value : value;
}

// A face corner: p, p/t or p/t/n, still counted from 1.
struct Corner {
  int64_t p = 0, t = 0, n = 0;
  bool hasT = false, hasN = false;
};

Corner readCorner(Bytes token) {
  Corner corner;
  size_t pos = 0;
  corner.p = readInteger(token, pos);
  if (pos < token.size() && token[pos] == '/') {
    corner.hasT = true;
    corner.t = readInteger(token, ++pos);
    if (pos < token.size() && token[pos] == '/') {
      corner.hasN = true;
      corner.n = readInteger(token, ++pos);
    }
  }
  return corner;
}

bool inRange(int64_t number, int count) { return number >= 1 && number <= count; }

// The next `count` values of a line; missing ones read as 0.
void readFloats(Tokens& tokens, float* out, int count) {
  for (int i = 0; i < count; ++i) {
    Bytes token;
    out[i] = tokens.next(token) ? readFloat(token) : 0.0f;
  }
}

// The triangles a face line may add: none unless its first three corners (four for a quad) name
// positions, whether or not those exist; readFace checks them against the vertex count.
int faceTriangles(Tokens& tokens) {
  Bytes token;
  int corners = 0;
  for (; corners < 4 && tokens.next(token); ++corners) {
    size_t pos = 0;
    if (readInteger(token, pos) < 1) return 0;
  }
  return corners < 3 ? 0 : corners == 3 ? 1 : 2;
}

void countLines(Bytes text, MeshData& mesh, int& triangles) {
  triangles = 0;
  for (size_t pos = 0; pos < text.size();) {
    const Line line = lineAt(text, pos);
    pos = line.next;
    Tokens tokens(line.bytes);
    switch (keywordOf(tokens)) {
      case Keyword::Vertex: ++mesh.vertexCount; break;
      case Keyword::TexCoord: ++mesh.texCoordCount; break;
      case Keyword::Normal: ++mesh.normalCount; break;
      case Keyword::Face: triangles += faceTriangles(tokens); break;
      default: break;
    }
  }
}

void appendTriangle(MeshData& mesh, int64_t a, int64_t b, int64_t c) {
  int* out = &mesh.indices[3 * static_cast<size_t>(mesh.triangleCount++)];
  out[0] = static_cast<int>(a - 1);
  out[1] = static_cast<int>(b - 1);
  out[2] = static_cast<int>(c - 1);
}

void readFace(Tokens& tokens, MeshData& mesh) {
  Bytes token[4];
  int corners = 0;
  while (corners < 4 && tokens.next(token[corners])) ++corners;
  if (corners < 3) return;
  const int vertices = mesh.vertexCount;
  const Corner c[3] = {readCorner(token[0]), readCorner(token[1]), readCorner(token[2])};
  for (const Corner& corner : c)
    if (!inRange(corner.p, vertices)) return;

  if (corners == 4) {  // a quad: two triangles, no attributes
    size_t pos = 0;
    const int64_t p3 = readInteger(token[3], pos);
    if (!inRange(p3, vertices)) return;
    if (3 * static_cast<size_t>(mesh.triangleCount + 2) > mesh.indices.size()) return;
    appendTriangle(mesh, c[0].p, c[1].p, c[2].p);
    appendTriangle(mesh, c[2].p, p3, c[0].p);
    return;
  }
  if (3 * static_cast<size_t>(mesh.triangleCount + 1) > mesh.indices.size()) return;
  appendTriangle(mesh, c[0].p, c[1].p, c[2].p);
  // The last corner in file order wins.
  for (const Corner& corner : c) {
    if (!corner.hasT || !inRange(corner.t, mesh.texCoordCount)) continue;
    float* vertex = &mesh.vertices[8 * static_cast<size_t>(corner.p - 1)];
    const float* uv = &mesh.texCoords[2 * static_cast<size_t>(corner.t - 1)];
    vertex[3] = uv[0];
    vertex[4] = uv[1];
    if (!corner.hasN || !inRange(corner.n, mesh.normalCount)) continue;
    const float* normal = &mesh.normals[3 * static_cast<size_t>(corner.n - 1)];
    vertex[5] = normal[0];
    vertex[6] = normal[1];
    vertex[7] = normal[2];
  }
}

}  // namespace

MeshData loadMeshData(Bytes text) {
  MeshData mesh;
  int triangles = 0;
  countLines(text, mesh, triangles);
  const int vertices = mesh.vertexCount;
  mesh.vertices.assign(8 * static_cast<size_t>(vertices), 0.0f);
  mesh.indices.assign(3 * static_cast<size_t>(triangles), 0);
  mesh.texCoords.assign(2 * static_cast<size_t>(mesh.texCoordCount), 0.0f);
  mesh.normals.assign(3 * static_cast<size_t>(mesh.normalCount), 0.0f);

  // Position numbers are checked against every "v" line of the file, so a face may name a
  // vertex of a later line, as the arrays are sized for all of them.
  int vertexIndex = 0, texCoordIndex = 0, normalIndex = 0;
  for (size_t pos = 0; pos < text.size();) {
    const Line line = lineAt(text, pos);
    pos = line.next;
    Tokens tokens(line.bytes);
    switch (keywordOf(tokens)) {
      case Keyword::Vertex: {
        float* vertex = &mesh.vertices[8 * static_cast<size_t>(vertexIndex++)];
        readFloats(tokens, vertex, 3);
        vertex[3] = vertex[4] = 0.0f;
        break;
      }
      case Keyword::Face: readFace(tokens, mesh); break;
      case Keyword::TexCoord: readFloats(tokens, &mesh.texCoords[2 * static_cast<size_t>(texCoordIndex++)], 2); break;
      case Keyword::Normal: readFloats(tokens, &mesh.normals[3 * static_cast<size_t>(normalIndex++)], 3); break;
      default: break;
    }
  }
  mesh.indices.resize(3 * static_cast<size_t>(mesh.triangleCount));  // skipped faces leave room
  return mesh;
}

void readColliderBox(Bytes text, float min[4], float max[4], int& cursor) {
  if (cursor < 0 || static_cast<size_t>(cursor) > text.size()) {
    cursor = -1;
    return;
  }
  for (size_t pos = static_cast<size_t>(cursor); pos < text.size();) {
    const Line line = lineAt(text, pos);
    pos = line.next;
    Tokens tokens(line.bytes);
    switch (keywordOf(tokens)) {
      case Keyword::Vertex: {
        float p[3];
        readFloats(tokens, p, 3);
        for (int i = 0; i < 3; ++i) {
          if (p[i] < min[i]) min[i] = p[i];
          if (p[i] > max[i]) max[i] = p[i];
        }
        break;
      }
      case Keyword::Smoothing:
        cursor = line.hasLineFeed ? static_cast<int>(line.next) : -1;
        return;
      default: break;
    }
  }
  cursor = -1;
}

}  // namespace formats
