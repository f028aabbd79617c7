// Reads models: coloured shapes written in YAML. docs/content/models.md describes the format.

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/model_part.h"
#include "engine/render/model_shapes.h"

namespace engine::model {
namespace {

constexpr int kRoundSides = 8;
constexpr int kTubeSides = 5;
/// A face counts as a top or a bottom if it is within about 35 degrees of level.
constexpr float kLevel = 0.82f;

/// A model file that another one includes.
struct IncludedModel {
  // Both types go by the same suffixes, so a model that loads as a mesh can be included too. Here
  // its data is kept unbuilt, since the colours depend on the part that includes it.
  static constexpr auto kSuffixes = Mesh::kSuffixes;
  static IncludedModel Load(const AssetFile& file) { return {file.Yaml()}; }

  Data data;
};

Faces BuildPart(const Data& data, const Part* outer);

void Append(Faces& faces, Faces more) {
  if (faces.empty()) {
    faces = std::move(more);
  } else {
    faces.insert(faces.end(), more.begin(), more.end());
  }
}

Faces Transformed(Faces faces, const Mat4& matrix) {
  Transform(faces, matrix);
  return faces;
}

Mat4 Scaling(Vec3 scale) { return Compose({}, {}, scale); }

int ReadAxis(const Data& data) {
  // The length is tested first because a search would also find an empty text and "xy", both at 0.
  // A lone z gives 2, the index of that axis in a vector.
  const size_t axis = data.AsText().size() == 1 ? std::string_view("xyz").find(data.text) : std::string_view::npos;
  if (axis == std::string_view::npos) data.Fail("expected x, y or z");
  return static_cast<int>(axis);
}

template <class Size>
Size ReadSize(const Data& data) {
  const auto size = ReadAs<Size>(data);
  if (glm::any(glm::lessThanEqual(size, Size(0)))) data.Fail("expected sizes above 0");
  return size;
}

template <class Point>
std::vector<Point> ReadPoints(const Data& data, size_t least) {
  if (data.AsList().size() < least) data.Fail(Fill("expected at least {0} points", least));
  return ReadAs<std::vector<Point>>(data);
}

Outline ReadOutline(const Data& data, Part& part) {
  constexpr int kSmoothest = 4;
  Outline outline = ReadPoints<Vec2>(data, 3);
  if (!IsSimple(outline)) data.Fail("the outline crosses itself or encloses nothing");
  for (int i = std::min(part.Count("smooth", 0, 0), kSmoothest); i > 0; --i) outline = Smoothed(outline);
  return outline;
}

/// An underside that is left out needs no bevel either.
Extrusion ReadExtrusion(Part& part, float height) {
  const float bevel = part.Get("bevel", 0.0f);
  // `Source().Find` looks without noting the key; `Finished` and `BuildPart` ask for `axis` and
  // `bottom` themselves later. With an axis given, the lower end of the solid may no longer be its
  // underside, so its bevel stays.
  const Data* bottom = part.Source().Find("bottom");
  const bool stands = bottom != nullptr && !ReadAs<bool>(*bottom) && part.Source().Find("axis") == nullptr;
  const Extrusion extrusion{height, bevel, stands ? 0 : bevel, part.Get("taper", Vec2(1))};
  // Has to come before the bevel test. Above a height of 0 an absent bevel, read as 0, passes that
  // test, so `Find` cannot give null where it is dereferenced.
  if (height <= 0) part.Source().Fail("expected a height above 0");
  // Both bevels share the height: at height 1 a bevel of 0.5 just fits and 0.6 fails, unless the
  // bottom is left out, when up to 1 will do.
  if (bevel < 0 || extrusion.topBevel + extrusion.bottomBevel > height) {
    part.Find("bevel")->Fail("does not fit the height");
  }
  return extrusion;
}

/// Gives a shape its colour, and lays its height along another axis if the part asks for that.
Faces Finished(Faces faces, Part& part, const std::vector<Color>& bandColors = {}) {
  const Color color = part.MainColor();
  const std::optional<Color> stripes = part.FindColor("stripes");
  for (Face& face : faces) {
    const Color plain = bandColors.empty() ? color : bandColors[face.band];
    // Odd sides take the stripe, but only in bands of the main colour. The closed ends count as
    // side 0 and stay plain. With 5 sides, sides 1 and 3 are striped, and 4 and 0 lie plain next
    // to each other.
    face.colors.fill(stripes && face.side % 2 == 1 && plain == color ? *stripes : plain);
  }
  if (const Data* axis = part.Find("axis")) {
    // Outlines then read as seen from the side (z, y) or from behind (x, y).
    const std::array<glm::mat3, 3> layouts{{{kForward, kRight, kUp}, {kRight, kUp, kForward}, {kRight, kForward, kUp}}};
    Transform(faces, Mat4(layouts[ReadAxis(*axis)]));
  }
  return faces;
}

Faces ReadBox(const Data& data, Part& part) {
  const auto size = ReadSize<Vec3>(data);
  const Extrusion extrusion = ReadExtrusion(part, size.y);
  const float corner = std::max(part.Get("corner", 0.0f), extrusion.topBevel);
  if (2 * corner >= std::min(size.x, size.z)) data.Fail("too narrow for its bevel or corner");
  return Finished(Extrude(Rectangle({size.x, size.z}, corner), extrusion), part);
}

Faces ReadCylinder(const Data& data, Part& part) {
  const auto size = ReadSize<Vec2>(data);
  const auto [height, topBevel, bottomBevel, taper] = ReadExtrusion(part, size.y);
  // A ring has a single radius, so only the first taper value counts. Radius 2, height 1 and bevel
  // 0.2 give the points (1.8, -0.5), (2, -0.3), (2, 0.3) and (1.8, 0.5).
  const float topRadius = size.x * taper.x;
  const float top = height / 2;
  // Without a bevel two of these are the same point, and nothing is built between them.
  const std::array<Vec2, 4> profile{{{size.x - bottomBevel, -top},
                                     {size.x, bottomBevel - top},
                                     {topRadius, top - topBevel},
                                     {topRadius - topBevel, top}}};
  return Finished(Lathe(profile, part.Count("sides", kRoundSides, 3)), part);
}

Faces ReadCone(const Data& data, Part& part) {
  const auto size = ReadSize<Vec2>(data);
  const std::array<Vec2, 2> profile{{{size.x, -size.y / 2}, {0, size.y / 2}}};
  return Finished(Lathe(profile, part.Count("sides", kRoundSides, 3)), part);
}

Faces ReadSphere(const Data& data, Part& part) {
  const int sides = part.Count("sides", kRoundSides, 3);
  const Faces sphere = Sphere(sides, part.Count("bands", (sides + 1) / 2, 2));
  return Finished(Transformed(sphere, Scaling(ReadSize<Vec3>(data))), part);
}

Faces ReadLathe(const Data& data, Part& part) {
  if (data.AsList().size() < 2) data.Fail("expected at least 2 points");
  std::vector<Vec2> profile;
  std::vector<Color> bandColors;
  Color color = part.MainColor();
  for (const Data& point : data.items) {
    const std::vector<Data>& values = point.AsList();
    if (values.size() != 2 && values.size() != 3) point.Fail("expected [radius, height] or [radius, height, colour]");
    profile.emplace_back(ReadAs<float>(values[0]), ReadAs<float>(values[1]));
    if (values.size() == 3) color = part.ReadColor(values[2]);
    bandColors.push_back(color);
  }
  return Finished(Lathe(profile, part.Count("sides", kRoundSides, 3)), part, bandColors);
}

Faces ReadExtrude(const Data& data, Part& part) {
  const Outline outline = ReadOutline(data, part);
  return Finished(Extrude(outline, ReadExtrusion(part, part.Get("height", 0.0f))), part);
}

Faces ReadTube(const Data& data, Part& part) {
  const Data* radius = part.Find("radius");
  if (radius == nullptr) data.Fail("needs a radius");
  const auto radii = ReadAs<Vec2>(*radius);
  return Finished(Tube(ReadPoints<Vec3>(data, 2), radii[0], radii[1], part.Count("sides", kTubeSides, 3)), part);
}

Faces ReadFan(const Data& data, Part& part) {
  const std::vector<Vec3> points = ReadPoints<Vec3>(data, 3);
  Faces faces = Finished(Fan(points), part);
  // Comes after `Finished`, which fills all three corners. Corner 0 is the shared point, and it
  // keeps its index when a face is flipped.
  if (const std::optional<Color> hub = part.FindColor("hub")) {
    for (Face& face : faces) face.colors[0] = *hub;
  }
  if (part.Get("twoSided", false)) {
    Faces backs = faces;
    std::ranges::for_each(backs, &Face::Flip);
    Append(faces, backs);
  }
  return faces;
}

Faces ReadSkirt(const Data& data, Part& part) {
  const Outline outline = ReadOutline(data, part);
  const float width = part.Get("width", 0.0f);
  if (width <= 0) data.Fail("needs a width above 0");
  const Color inner = part.MainColor();
  // Does not pass through `Finished`, so the two colours survive; `axis` and `stripes` are not
  // asked for and are refused as unknown keys. Without `edge` the band fades to full transparency.
  return Skirt(outline, width, inner, part.FindColor("edge").value_or(inner.WithAlpha(0)));
}

Faces ReadGroup(const Data& data, Part& part) {
  Faces faces;
  for (const Data& item : data.AsList()) Append(faces, BuildPart(item, &part));
  return faces;
}

Faces ReadInclusion(const Data& data, Part& part) {
  auto& assets = Slot<Assets>();
  if (!assets.Exists<IncludedModel>(data.AsText())) data.Fail(Fill("there is no model '{0}'", data.text));
  // Must precede `BuildPart`, or models that include each other would recurse without end. If a
  // includes b and b includes a, loading a fails when b is reached a second time, since the file
  // being loaded has no address to compare.
  if (part.IsInside(data.text)) data.Fail(Fill("'{0}' includes itself", data.text));
  return BuildPart(assets.Get<IncludedModel>(data.text)->data, &part);
}

Faces ReadShape(Part& part) {
  struct Shape {
    std::string_view key;
    Faces (*read)(const Data&, Part&);
  };
  static constexpr std::array<Shape, 11> kShapes{{{"box", ReadBox},
                                                  {"cylinder", ReadCylinder},
                                                  {"cone", ReadCone},
                                                  {"sphere", ReadSphere},
                                                  {"lathe", ReadLathe},
                                                  {"extrude", ReadExtrude},
                                                  {"tube", ReadTube},
                                                  {"fan", ReadFan},
                                                  {"skirt", ReadSkirt},
                                                  {"parts", ReadGroup},
                                                  {"model", ReadInclusion}}};
  std::string keys;
  for (const auto& [key, read] : kShapes) {
    // `Source` is asked first so that shapes tried in vain are not noted as known keys. With both
    // `box` and `cone` present the box is read, and `cone` is later refused.
    if (part.Source().Find(key) != nullptr) return read(*part.Find(key), part);
    keys.append(keys.empty() ? "" : ", ").append(key);
  }
  part.Source().Fail("expected one of " + keys);
}

void Place(Faces& faces, Part& part) {
  const int seed = part.Get("seed", 0);
  if (const Data* reach = part.Find("jitter")) Jitter(faces, ReadAs<Vec3>(*reach), seed);
  Transform(faces, Compose({}, FromEuler(part.Get("rotation", Vec3(0))), part.Get("scale", Vec3(1))));
  Vec3 offset = part.Get("position", Vec3(0));
  // Takes the bounds after turning and scaling. A box 2 high has its lowest point at -1, so it is
  // raised by 1 to stand on `base`; `position` is added on top.
  if (const Data* base = part.Find("base")) offset += ReadAs<Vec3>(*base) - kUp * BoundsOf(faces).min.y;
  Transform(faces, Compose(offset, {}, Vec3(1)));
}

void Shade(Faces& faces, Part& part) {
  const std::optional<Color> top = part.FindColor("top");
  const std::optional<Color> foot = part.FindColor("foot");
  const bool tinted = part.Get("tinted", false);
  const Bounds bounds = BoundsOf(faces);
  for (Face& face : faces) {
    face.tinted |= tinted;
    if (top && face.Normal().y > kLevel) {
      face.colors.fill(*top);
    } else if (foot && bounds.Size().y > 0) {
      // The foot colour fades out with height: in a part from 0 to 2 a corner at 0.5 keeps a
      // quarter of its own colour. A flat part has no height to divide by and is skipped.
      for (size_t i = 0; i < face.colors.size(); ++i) {
        face.colors[i] = Lerp(*foot, face.colors[i], (face.corners[i].y - bounds.min.y) / bounds.Size().y);
      }
    }
  }
}

/// Makes the faces one of `count` copies, each of them one `step` on from the one before.
void Repeat(Faces& faces, int count, const Mat4& step) {
  // The steps add up, since the same copy is moved on each time: a scale of 0.5 gives sizes 1, 0.5
  // and 0.25. A count of 1 adds nothing.
  Faces copy = faces;
  for (int i = 1; i < count; ++i) {
    Transform(copy, step);
    Append(faces, copy);
  }
}

// Each stage copies what the one before has made, so a repeat of 3, 4 around and a mirror on two
// axes give 3 * 4 * 2 * 2 = 48 copies. They turn and mirror about the origin of the surrounding
// part, as `Place` has already run.
void Multiply(Faces& faces, Part& part) {
  if (const Data* data = part.Find("repeat")) {
    Part repeat(*data, nullptr);
    Repeat(faces, repeat.Count("count", 0, 1),
           Compose(repeat.Get("step", Vec3(0)), FromEuler(repeat.Get("turn", Vec3(0))), repeat.Get("scale", Vec3(1))));
    repeat.RejectOtherKeys();
  }
  const int around = part.Count("around", 1, 1);
  Vec3 axis(0);
  const Data* about = part.Find("about");
  axis[about != nullptr ? ReadAxis(*about) : 1] = 1;
  Repeat(faces, around, Compose({}, AngleAxis(360 / static_cast<float>(around), axis), Vec3(1)));

  if (const Data* mirror = part.Find("mirror")) {
    for (const Data& each : mirror->kind == Data::Kind::List ? std::span(mirror->items) : std::span(mirror, 1)) {
      Vec3 flip(1);
      flip[ReadAxis(each)] = -1;
      Repeat(faces, 2, Scaling(flip));
    }
  }
}

Faces BuildPart(const Data& data, const Part* outer) {
  Part part(data, outer);
  Faces faces = ReadShape(part);
  Place(faces, part);
  Shade(faces, part);
  Multiply(faces, part);
  // Comes after the copying, so that every copy loses the faces that point down where it ends up,
  // whichever way they pointed before.
  if (!part.Get("bottom", true)) std::erase_if(faces, [](const Face& face) { return face.Normal().y < -kLevel; });
  // Keys become known by being asked for, so this must follow every step that reads one.
  part.RejectOtherKeys();
  return faces;
}

}  // namespace
}  // namespace engine::model

namespace engine {

Mesh Mesh::Load(const AssetFile& file) {
  Mesh mesh;
  const model::Faces faces = model::BuildPart(file.Yaml(), nullptr);
  mesh.vertices.reserve(faces.size() * 3);
  for (const model::Face& face : faces) {
    const Vec3 normal = face.Normal();
    // Corners are not shared between triangles, because each carries the flat normal and the tint
    // of its own face.
    for (size_t i = 0; i < face.corners.size(); ++i) {
      mesh.vertices.push_back({face.corners[i], normal, face.colors[i], face.tinted ? 1.0f : 0.0f});
    }
  }
  mesh.FitBounds();
  return mesh;
}

}  // namespace engine
