#include "formats/obj_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using formats::loadMeshData;
using formats::MeshData;
using formats::readColliderBox;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

std::span<const uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

MeshData parse(const std::string& text) { return loadMeshData(bytesOf(text)); }

// x, y, z, u, v, nx, ny, nz of one vertex.
std::vector<float> vertex(const MeshData& mesh, int i) {
  return {mesh.vertices.begin() + 8 * i, mesh.vertices.begin() + 8 * i + 8};
}

std::vector<int> triangles(const MeshData& mesh) { return mesh.indices; }

uint32_t bitsOf(float value) {  // tells -0 from 0
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The arrays always match the counts: what the counting pass sized, the parse pass filled.
void expectConsistent(const MeshData& mesh) {
  ASSERT_EQ(mesh.vertices.size(), 8u * mesh.vertexCount);
  ASSERT_EQ(mesh.indices.size(), 3u * mesh.triangleCount);
  ASSERT_EQ(mesh.texCoords.size(), 2u * mesh.texCoordCount);
  ASSERT_EQ(mesh.normals.size(), 3u * mesh.normalCount);
  for (int index : mesh.indices) {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, mesh.vertexCount);
  }
}

const std::string kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
const std::string kAttributes = "vt 0.1 0.2\nvt 0.3 0.4\nvt 0.5 0.6\nvn 1 0 0\nvn 0 1 0\nvn 0 0 1\n";

}  // namespace

TEST(ObjReader, FirstLineVertexIsVertexZero) {
  const MeshData mesh = parse("v 1 2 3\nv 4 5 6\n");
  EXPECT_EQ(mesh.vertexCount, 2);
  EXPECT_EQ(vertex(mesh, 0), (std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(vertex(mesh, 1)[0], 4.0f);
}

TEST(ObjReader, FinalLineWithoutLineFeedIsRead) {
  const MeshData face = parse(kTriangle + "f 1 2 3");
  EXPECT_EQ(face.triangleCount, 1);
  EXPECT_EQ(triangles(face), (std::vector<int>{0, 1, 2}));

  const MeshData lastVertex = parse("v 1 2 3\nv 4 5 6");
  ASSERT_EQ(lastVertex.vertexCount, 2);
  EXPECT_EQ(vertex(lastVertex, 1)[2], 6.0f);
}

TEST(ObjReader, TriangleCornersAssignTexCoordsAndNormals) {
  const MeshData full = parse(kTriangle + kAttributes + "f 1/1/1 2/2/2 3/3/3\n");
  EXPECT_EQ(vertex(full, 0), (std::vector<float>{0, 0, 0, 0.1f, 0.2f, 1, 0, 0}));
  EXPECT_EQ(vertex(full, 1), (std::vector<float>{1, 0, 0, 0.3f, 0.4f, 0, 1, 0}));
  EXPECT_EQ(vertex(full, 2), (std::vector<float>{0, 1, 0, 0.5f, 0.6f, 0, 0, 1}));

  const MeshData texOnly = parse(kTriangle + kAttributes + "f 1/1 2/2 3/3\n");
  EXPECT_EQ(vertex(texOnly, 2), (std::vector<float>{0, 1, 0, 0.5f, 0.6f, 0, 0, 0}));

  const MeshData bare = parse(kTriangle + kAttributes + "f 1 2 3\n");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(vertex(bare, i)[3], 0.0f);
    EXPECT_EQ(vertex(bare, i)[4], 0.0f);
  }
  EXPECT_EQ(bare.texCoordCount, 3);
  EXPECT_EQ(bare.normalCount, 3);
}

TEST(ObjReader, QuadsGiveTwoTrianglesAndNoAttributes) {
  const std::string four = kTriangle + "v 1 1 0\n" + kAttributes + "vt 0.7 0.8\nvn 1 1 1\n";
  for (const char* face : {"f 1/1/1 2/2/2 3/3/3 4/4/4\n", "f 1 2 3 4 5\n"}) {
    SCOPED_TRACE(face);
    const MeshData mesh = parse(four + face);
    EXPECT_EQ(mesh.triangleCount, 2);
    EXPECT_EQ(triangles(mesh), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vertex(mesh, i)[3], 0.0f);
  }
}

TEST(ObjReader, LaterCornerOverwritesTexCoord) {
  const MeshData mesh = parse(kTriangle + kAttributes + "f 1/1 2/1 3/1\nf 1/3 3/3 2/3\n");
  EXPECT_EQ(vertex(mesh, 0)[3], 0.5f);
  EXPECT_EQ(vertex(mesh, 0)[4], 0.6f);
}

TEST(ObjReader, CrLfReadsLikeLf) {
  const std::string lf = "# a comment\no thing\n" + kTriangle + "v 1 1 0\n" + kAttributes +
                         "s off\nf 1/1/1 2/2/2 3/3/3\nf 1 2 3 4\nusemtl x\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const MeshData a = parse(lf);
  const MeshData b = parse(crlf);
  EXPECT_EQ(a.vertexCount, 4);
  EXPECT_EQ(a.triangleCount, 3);
  EXPECT_EQ(a.vertices, b.vertices);
  EXPECT_EQ(a.indices, b.indices);
  EXPECT_EQ(a.texCoords, b.texCoords);
  EXPECT_EQ(a.normals, b.normals);
}

TEST(ObjReader, TokensSplitAtSpacesOnly) {
  // Runs of spaces and leading spaces separate like one; a tab belongs to its token.
  const MeshData spaced = parse("v   1    2 3\n  v 4 5 6\nvx 7 8 9\nv\t1 2 3\n");
  EXPECT_EQ(spaced.vertexCount, 2);
  EXPECT_EQ(vertex(spaced, 0)[1], 2.0f);
  EXPECT_EQ(vertex(spaced, 1)[0], 4.0f);

  // "vt" and "vn" are whole keywords, not "v" lines.
  const MeshData keywords = parse("vt 1 2\nvn 1 2 3\nvtx 1 2\n");
  EXPECT_EQ(keywords.vertexCount, 0);
  EXPECT_EQ(keywords.texCoordCount, 1);
  EXPECT_EQ(keywords.normalCount, 1);
}

TEST(ObjReader, NumberConversion) {
  struct Case {
    const char* token;
    float value;
  };
  const Case cases[] = {
      {"1e3", 1000.0f}, {"-2.5", -2.5f},  {"+.5", 0.5f},    {"3abc", 3.0f}, {"abc", 0.0f},  {"1e", 1.0f},
      {"2E-1", 0.2f},   {"0x10", 0.0f},   {"nan", 0.0f},    {"inf", 0.0f},  {"1e999", kInf}, {"-1e999", -kInf},
      {"1e-999", 0.0f}, {"7\r", 7.0f},    {"1.5.5", 1.5f},  {"-", 0.0f},    {".", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    const MeshData mesh = parse(std::string("v ") + c.token + " 0 0\n");
    ASSERT_EQ(mesh.vertexCount, 1);
    EXPECT_EQ(mesh.vertices[0], c.value);
  }
  // Every number reads as strtod reads it, bit for bit, however it is read: mantissas a double
  // holds exactly and longer ones, powers of ten a double holds exactly and beyond, the
  // float's halfway points and limits, the sign of zero.
  std::vector<std::string> tokens = {
      "-0", "0e5", "-0.0e-30", "16777217", "16777219", "-1677721.7e1", "16777216.5", "16777218.99999999",
      "0.1", "0.30000000000000004", "9007199254740991", "9007199254740993", "900719925474099.1", "1e22",
      "1e23", "1e-22", "1e-23", "123456789e-30", "3.4028235e38", "3.4028236e38", "1.17549435e-38", "1.4e-45",
      "7e-46", "4503599627370497.5", "0.000000000000000000000000000001", "00000000000000000000000012.5e+000"};
  std::mt19937 random(20261217);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int i = 0; i < 20000; ++i) {
    std::string token = pick(0, 1) ? "-" : "";
    const int length = pick(1, 20), point = pick(0, length);
    for (int d = 0; d < length; ++d) {
      if (d == point) token += '.';
      token += static_cast<char>('0' + pick(0, 9));
    }
    if (pick(0, 1)) token.append("e").append(std::to_string(pick(-40, 40)));
    tokens.push_back(token);
  }
  for (const std::string& token : tokens) {
    SCOPED_TRACE(token);
    const MeshData mesh = parse("v " + token + " 0 0\n");
    ASSERT_EQ(mesh.vertexCount, 1);
    const float expected = static_cast<float>(std::strtod(token.c_str(), nullptr));
    EXPECT_EQ(bitsOf(mesh.vertices[0]), bitsOf(expected));
  }

  // A number far longer than any buffer is still read whole.
  const MeshData longNumber = parse("v 1." + std::string(500, '0') + "1 0 0\n");
  EXPECT_EQ(longNumber.vertices[0], 1.0f);

  // Integers take their base from the prefix: hexadecimal and octal.
  const MeshData bases = parse("v 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\n"
                               "f 0x2 03 010\n");
  EXPECT_EQ(triangles(bases), (std::vector<int>{1, 2, 7}));
}

// Malformed lines: the reader never leaves its arrays and skips in one way.
TEST(ObjReader, MalformedFaces) {
  struct Case {
    const char* face;
    std::vector<int> indices;  // triangles added
    float u0;                  // vertex 0's u afterwards
    float nx0;                 // vertex 0's normal x afterwards
  };
  const Case cases[] = {
      {"f 1 2\n", {}, 0, 0},                      // too few corners
      {"f\n", {}, 0, 0},
      {"f 1 2 5\n", {}, 0, 0},                    // past the last vertex
      {"f 0 1 2\n", {}, 0, 0},                    // OBJ counts from 1
      {"f -1 1 2\n", {}, 0, 0},                   // relative numbers are not supported
      {"f 1 2 3 9\n", {}, 0, 0},                  // quad with a bad fourth corner: skipped whole
      {"f 1 2 3 x\n", {}, 0, 0},
      {"f 99999999999999999999999 1 2\n", {}, 0, 0},
      {"f a b c\n", {}, 0, 0},
      {"f 1/9/1 2 3\n", {0, 1, 2}, 0, 0},         // bad texture number: corner has none
      {"f 1/-1/1 2 3\n", {0, 1, 2}, 0, 0},
      {"f 1/1/9 2 3\n", {0, 1, 2}, 0.1f, 0},      // bad normal number: no normal only
      {"f 1//1 2//2 3//3\n", {0, 1, 2}, 0, 0},    // p//n: no texture coordinate, so no normal
      {"f 1/ 2/ 3/\n", {0, 1, 2}, 0, 0},
      {"f 1/1/ 2 3\n", {0, 1, 2}, 0.1f, 0},
      {"f\t1 2 3\n", {}, 0, 0},                   // "f\t1" is no keyword
      {"f 1/1/1 2 3 \n", {0, 1, 2}, 0.1f, 1},     // a trailing space adds no corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const MeshData mesh = parse(kTriangle + kAttributes + c.face);
    expectConsistent(mesh);
    EXPECT_EQ(triangles(mesh), c.indices);
    EXPECT_EQ(vertex(mesh, 0)[3], c.u0);
    EXPECT_EQ(vertex(mesh, 0)[5], c.nx0);
  }
}

TEST(ObjReader, MissingNumbersReadAsZero) {
  const MeshData mesh = parse("v 0\nv 1\nv 1 2\nvt 0\nvt 5\nvn 1\nf 1/1/1 2/2/1 3/1/1\n");
  expectConsistent(mesh);
  ASSERT_EQ(mesh.vertexCount, 3);
  EXPECT_EQ(vertex(mesh, 0), (std::vector<float>{0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(vertex(mesh, 1), (std::vector<float>{1, 0, 0, 5, 0, 1, 0, 0}));
  EXPECT_EQ(vertex(mesh, 2)[1], 2.0f);
  EXPECT_EQ(mesh.texCoords, (std::vector<float>{0, 0, 5, 0}));
}

// What the reader reserves follows what the text holds: a keyword alone is no line of its kind,
// and a face reserves its triangles only when its corners name positions.
TEST(ObjReader, BareKeywordsAndFacesWithoutCornersReserveNothing) {
  const MeshData mesh =
      parse("v\nvt\nvn\nf\nf \nv 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\nf 0 1 2\nf 1 2\nf -1 2 3 4\nf 1 2 3 x\n");
  expectConsistent(mesh);
  EXPECT_EQ(mesh.vertexCount, 3);
  EXPECT_EQ(mesh.texCoordCount, 0);
  EXPECT_EQ(mesh.normalCount, 0);
  EXPECT_EQ(triangles(mesh), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.indices.capacity(), 3u);
  EXPECT_EQ(vertex(mesh, 0)[0], 1.0f);
}

TEST(ObjReader, EmptyAndStrayTexts) {
  for (const std::string& text : {std::string(), std::string("\n"), std::string("f 1 2 3\n"), std::string("v"),
                                 std::string("\0v 1 2 3\0\n\0", 12), std::string("\r\n\r\n")}) {
    const MeshData mesh = parse(text);
    expectConsistent(mesh);
    EXPECT_EQ(mesh.triangleCount, 0);
  }
}

// Random texts over the reader's own alphabet: counting and parsing must agree on every one.
TEST(ObjReader, RandomTextsStayInsideTheArrays) {
  const char alphabet[] = "vtnfs /0123-+x.e\r\n\n\n  \t";
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
  std::uniform_int_distribution<int> lengthOf(0, 200);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int i = lengthOf(random); i > 0; --i) text += alphabet[pick(random)];
    if (round % 2) text = kTriangle + kAttributes + text;
    SCOPED_TRACE(text);
    expectConsistent(parse(text));
  }
}

// ---- Collider boxes ----------------------------------------------------------------------------

namespace {
struct Box {
  float min[4] = {kInf, kInf, kInf, 1};
  float max[4] = {-kInf, -kInf, -kInf, 1};
};
}  // namespace

TEST(ColliderBox, CursorWalksGroupByGroup) {
  const std::string first = "o a\nv 0 0 0\nv 1 2 3\ns off\n";
  const std::string firstFaces = "f 1 2 1\n";
  const std::string second = "o b\nv -1 -1 -1\nvn 9 9 9\nv 5 0 0\ns off\n";
  const std::string text = first + firstFaces + second + "f 3 4 3\n";
  int cursor = 0;

  Box a;
  readColliderBox(bytesOf(text), a.min, a.max, cursor);
  EXPECT_EQ(cursor, static_cast<int>(first.size()));
  EXPECT_EQ(std::vector<float>(a.min, a.min + 3), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(std::vector<float>(a.max, a.max + 3), (std::vector<float>{1, 2, 3}));

  Box b;
  readColliderBox(bytesOf(text), b.min, b.max, cursor);
  EXPECT_EQ(cursor, static_cast<int>((first + firstFaces + second).size()));
  EXPECT_EQ(std::vector<float>(b.min, b.min + 3), (std::vector<float>{-1, -1, -1}));
  EXPECT_EQ(std::vector<float>(b.max, b.max + 3), (std::vector<float>{5, 0, 0}));

  Box none;
  readColliderBox(bytesOf(text), none.min, none.max, cursor);
  EXPECT_EQ(cursor, -1);
  EXPECT_EQ(none.min[0], kInf);
}

TEST(ColliderBox, EndOfText) {
  struct Case {
    std::string text;
    float maxX;
  };
  const Case cases[] = {
      {"v 1 0 0\nv 2 0 0\n", 2},       // no "s" line: one box of all vertices
      {"v 1 0 0\nv 2 0 0", 2},         // the last line without a line feed counts
      {"v 1 0 0\ns off", 1},           // an "s" line that ends the text ends the file too
      {"v 1 0 0\r\nv 3 0 0\r\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Box box;
    int cursor = 0;
    readColliderBox(bytesOf(c.text), box.min, box.max, cursor);
    EXPECT_EQ(cursor, -1);
    EXPECT_EQ(box.max[0], c.maxX);
  }
}

TEST(ColliderBox, WidensWithoutTouchingW) {
  float min[4] = {0, 0, 0, 7};
  float max[4] = {1, 1, 1, 8};
  int cursor = 0;
  readColliderBox(bytesOf("v 0.5 -2 0.5\r\ns off\r\nv 9 9 9\n"), min, max, cursor);
  EXPECT_EQ(std::vector<float>(min, min + 4), (std::vector<float>{0, -2, 0, 7}));
  EXPECT_EQ(std::vector<float>(max, max + 4), (std::vector<float>{1, 1, 1, 8}));
  EXPECT_EQ(cursor, 21);
}

TEST(ColliderBox, CursorOutsideTheTextReadsNothing) {
  for (int start : {-5, 100}) {
    Box box;
    int cursor = start;
    readColliderBox(bytesOf("v 1 2 3\n"), box.min, box.max, cursor);
    EXPECT_EQ(cursor, -1);
    EXPECT_EQ(box.min[0], kInf);
  }
}
