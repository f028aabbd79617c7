#include "engine/render/world_shaders.h"

#include <string>

namespace engine {
namespace {

// Light is worked out for each vertex, and each shading passes on only what it needs: a software renderer pays for
// every value that it has to spread across a triangle.
constexpr std::string_view kVertexStart = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float tintShare;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec2 greyAndRoundness;
uniform mat4 viewProjection;
uniform vec2 patternOrigin;
uniform float twoSided;
out vec4 paint;

const vec3 kToSun = vec3(-0.53, 0.76, -0.38);
const vec3 kSun = vec3(0.36, 0.34, 0.17);
const vec3 kSky = vec3(0.75, 0.755, 0.86);
const vec3 kBounce = vec3(0.71, 0.64, 0.74);

vec3 Place() { return vec4(position, 1.0) * rows; }

vec4 Tinted(vec3 by) {
  vec3 own = color.rgb * mix(vec3(1.0), by, tintShare);
  vec3 drained = vec3(dot(own, vec3(0.24, 0.47, 0.09))) + vec3(0.12, 0.13, 0.16);
  return vec4(mix(own, drained, greyAndRoundness.x), color.a * tint.a);
}

// The cofactors keep a normal upright on its face however the mesh is stretched.
mat3 Cofactors() {
  return mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz), cross(rows[0].xyz, rows[1].xyz));
}

vec3 Facing(mat3 cofactors) {
  vec3 facing = normal * cofactors;
  return facing * inversesqrt(max(dot(facing, facing), 1e-30));
}

vec4 Lit(vec4 own) {
  mat3 cofactors = Cofactors();
  vec3 facing = Facing(cofactors);
  float side = twoSided > 0.0 ? -dot(facing, Place()) : dot(rows[0].xyz, cofactors[0]);
  if (side < 0.0) facing = -facing;

  float sun = max(dot(facing, kToSun), 0.0);
  // Shade deepens a colour as well as darkening it, which keeps it from going muddy.
  vec3 deep = own.rgb * mix(own.rgb, vec3(1.0), min(0.68 + 0.42 * sun, 1.0));
  return vec4(deep * (mix(kBounce, kSky, facing.y * 0.5 + 0.5) + kSun * sun), own.a);
}

void Shade();

void main() {
  gl_Position = viewProjection * vec4(Place(), 1.0);
  Shade();
}
)";

constexpr std::string_view kFragmentStart = R"(
in vec4 paint;
out vec4 pixel;
uniform float time;

// Like a sine from 0 to 1 with a period of 1, at a fraction of the price.
vec2 Wave(vec2 turns) {
  vec2 ramp = abs(fract(turns) * 2.0 - 1.0);
  return ramp * ramp * (3.0 - 2.0 * ramp);
}
)";

struct Sources {
  std::string_view vertex;
  std::string_view fragment = "void main() { pixel = paint; }";
};

constexpr Sources kLit{"void Shade() { paint = Lit(Tinted(tint.rgb)); }"};
constexpr Sources kUnlit{"void Shade() { paint = Tinted(tint.rgb); }"};

constexpr Sources kStripes{R"(
uniform vec3 accent;
uniform vec2 stripes;  // Pairs to the unit, and their shift.
out vec4 band;
void Shade() {
  paint = Lit(Tinted(tint.rgb));
  float along = position.z * length(vec3(rows[0].z, rows[1].z, rows[2].z));
  band = vec4(normal.y > 0.5 ? Lit(Tinted(accent)).rgb : paint.rgb, along * stripes.x + stripes.y);
})",
                           R"(
in vec4 band;
void main() {
  float edge = 2.0 * fwidth(band.w) + 1e-4;
  float share = smoothstep(0.6 - edge, 0.6 + edge, abs(fract(band.w) * 2.0 - 1.0));
  pixel = vec4(mix(paint.rgb, band.rgb, share), paint.a);
})"};

// Every frequency and speed of the water is a whole number of turns to the pattern's length and duration.
constexpr Sources kSea{R"(
out vec4 spot;
void Shade() {
  paint = tint;
  spot = vec4(Place().xz + patternOrigin, gl_Position.yw);
})",
                       R"(
uniform vec3 accent;
in vec4 spot;

float Glint(vec2 at) {
  vec2 grid = at * vec2(2.5, 3.5);
  vec2 cell = mod(floor(grid), 16.0);
  vec2 chance = fract(vec2(0.1031, 0.1373) * (cell.x * 7.0 + cell.y * 13.0 + 5.0) * (cell.yx + vec2(17.3, 9.1)));
  float life = max(Wave(vec2(time * 0.1875 + chance.x * 7.0 + chance.y * 3.0)).x * 2.0 - 1.0, 0.0);
  vec2 offset = fract(grid) - 0.3 - 0.4 * chance;
  offset.x = max(abs(offset.x) - 0.17 * life, 0.0) * 1.4;
  return clamp((0.055 * life - length(offset)) * 50.0, 0.0, 1.0) * life;
}

void main() {
  vec2 bent = spot.xy + 0.22 * Wave(spot.yx * vec2(0.6875, 0.59375) + time * vec2(0.078125, -0.0625));
  vec2 a = Wave(vec2(dot(bent, vec2(0.625, 1.5625)), dot(bent, vec2(-0.90625, 1.21875))) + time * 0.046875);
  vec2 b = Wave(vec2(dot(bent, vec2(0.1875, -0.28125)), dot(bent, vec2(0.28125, 2.40625))) - time * 0.03125);
  float swell = (a.x + a.y + b.x + 0.6 * b.y) / 3.6;

  float far = clamp(0.42 + 0.4 * spot.z / spot.w + 0.2 * (0.5 - b.x), 0.0, 1.0);
  vec3 water = mix(paint.rgb, accent, far);
  water += vec3(0.035, 0.05, 0.04) * (smoothstep(0.52, 0.54, swell) + smoothstep(0.7, 0.72, swell) - 0.5);
  pixel = vec4(mix(water, vec3(0.93, 1.0, 1.0), 0.85 * Glint(mix(spot.xy, bent, 0.4))), 1.0);
})"};

constexpr Sources kFoam{R"(
out vec3 spot;
void Shade() {
  paint = tint;
  spot = vec3(Place().xz + patternOrigin, color.a);
})",
                        R"(
in vec3 spot;
const vec3 kShallows = vec3(0.47, 0.92, 0.89);
void main() {
  vec2 wobble = Wave(vec2(dot(spot.xy, vec2(1.125, 0.6875)), dot(spot.xy, vec2(-0.8125, 1.4375))) +
                     time * vec2(0.1875, -0.140625));
  float shore = spot.z + 0.07 * (wobble.x + wobble.y - 1.0);
  float edge = fwidth(spot.z) + 1e-4;
  float line = smoothstep(-edge, edge, shore - 0.72 - 0.08 * Wave(vec2(time * 0.25)).x);
  float age = fract(time * 0.25);
  float ripple = smoothstep(-edge, edge, 0.05 * (1.0 - age) - abs(shore - mix(0.76, 0.15, age))) * (1.0 - age);
  float foam = max(line, 0.9 * ripple);
  pixel = vec4(mix(kShallows, paint.rgb, foam), paint.a * mix(0.75 * smoothstep(0.0, 0.8, spot.z), 0.96, foam));
})"};

constexpr Sources kPicture{R"(
out vec2 spot;
void Shade() {
  paint = tint;
  spot = vec2(0.5 + position.x, 0.5 - position.z);
})",
                           R"(
uniform sampler2D picture;
in vec2 spot;
void main() {
  vec4 texel = texture(picture, spot);
  pixel = paint * vec4(texel.rgb / max(texel.a, 0.004), texel.a);
})"};

constexpr Sources kShadow{R"(
out vec4 spot;  // The point, and the half size of the dark core, both in widths of the soft rim.
const float kNarrowestRim = 0.14;
void Shade() {
  paint = tint;
  vec2 size = vec2(length(vec2(rows[0].x, rows[2].x)), length(vec2(rows[0].z, rows[2].z)));
  float widest = 0.5 * min(size.x, size.y);
  float rim = max(mix(min(kNarrowestRim, widest), widest, greyAndRoundness.y), 1e-5);
  spot = vec4(position.xz * size, 0.5 * size - rim) / rim;
})",
                          R"(
in vec4 spot;
void main() {
  float outside = length(max(abs(spot.xy) - spot.zw, 0.0));
  pixel = vec4(paint.rgb, paint.a * (1.0 - smoothstep(0.3, 1.0, outside)));
})"};

// Faces seen edge-on, which make the outline, show more strongly and lighter than those seen straight on, so that the
// shape reads as a shape and not as a blot. A part hidden by less than the clearance is taken to touch what hides it,
// and shows no tint. Under its own load (`underLoad` at 1) the shape shows nearly solid in its own lit colours, a
// little washed towards the light, with less light on its edges: a load can cover most of the shape and comes in every
// colour of the crop, and a figure in the model's own colours, in a light rim, reads on all of them as the model
// itself, where any one tint or shade is lost on pieces of about that shade or reads as a blot. Faces that look up
// from no higher than the load's floor (`loadFloor`, from the eye) show nothing there, as a bed's floor does, so that
// the load keeps its colours. With a `shift`, in clip space, the shape is drawn a little aside in the light colour
// alone, to rim it where the load lies round it.
constexpr Sources kSilhouette{R"(
uniform vec4 silhouette;
uniform float underLoad;
uniform float loadFloor;
uniform vec2 shift;
const float kClearance = 0.03;
const vec3 kLight = vec3(1.0, 0.97, 0.9);
const float kWashUnderLoad = 0.1;
const float kStrongerUnderLoad = 0.7;
const float kOutlineStrength = 0.9;
const float kEdgeLight = 0.7;
const float kEdgeLightUnderLoad = 0.2;
const float kBedThickness = 0.02;
void Shade() {
  vec3 place = Place();
  gl_Position = viewProjection * vec4(place - normalize(place) * kClearance, 1.0);
  gl_Position.xy += shift * gl_Position.w;
  vec3 facing = Facing(Cofactors());
  float edgeOn = 1.0 - abs(dot(facing, normalize(place)));
  float bed = underLoad * smoothstep(0.6, 0.85, facing.y) * step(place.y, loadFloor + kBedThickness);
  vec3 own = mix(Lit(Tinted(tint.rgb)).rgb, kLight, kWashUnderLoad);
  vec3 body = mix(silhouette.rgb, own, underLoad);
  float strength = mix(silhouette.a, 1.0, kStrongerUnderLoad * underLoad + 0.4 * edgeOn);
  paint = vec4(mix(body, kLight, mix(kEdgeLight, kEdgeLightUnderLoad, underLoad) * edgeOn * edgeOn), strength);
  if (shift != vec2(0.0)) paint = vec4(kLight, kOutlineStrength);
  paint.a *= 1.0 - bed;
})",
                              R"(
// What shows nothing leaves the pixel free for another face behind it.
void main() {
  if (paint.a <= 0.0) discard;
  pixel = paint;
})"};

Sources SourcesOf(Shading shading) {
  switch (shading) {
    case Shading::Sea: return kSea;
    case Shading::Foam: return kFoam;
    case Shading::Stripes: return kStripes;
    case Shading::Picture: return kPicture;
    case Shading::Shadow: return kShadow;
    case Shading::Unlit: return kUnlit;
    case Shading::Lit: break;
  }
  return kLit;
}

std::unique_ptr<gl::Program> Compile(const Sources& sources) {
  return std::make_unique<gl::Program>(std::string(kVertexStart).append(sources.vertex),
                                       std::string(kFragmentStart).append(sources.fragment));
}

}  // namespace

std::unique_ptr<gl::Program> CompileShading(Shading shading) { return Compile(SourcesOf(shading)); }

std::unique_ptr<gl::Program> CompileSilhouette() { return Compile(kSilhouette); }

}  // namespace engine
