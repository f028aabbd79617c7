// Draws the shop's pictures from the player prefabs. Run it after changing a vehicle or a skin:
//
//     portraits assets/interface/shop

#include <algorithm>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/particle_emitter.h"
#include "support/test_app.h"

namespace {

using namespace engine;

constexpr int kShotSize = 1600;
constexpr int kSize = 320;
constexpr int kOutline = 6;
constexpr Vec3 kInk{0x22 / 255.0f, 0x30 / 255.0f, 0x4a / 255.0f};

/// A square picture whose colours are multiplied by their alpha, and which is clear beyond its edges.
struct Layer {
  explicit Layer(int side) : size(side), pixels(static_cast<size_t>(side) * side, Vec4(0)) {}

  Vec4 At(int x, int y) const { return std::min(x, y) < 0 || std::max(x, y) >= size ? Vec4(0) : pixels[y * size + x]; }
  void ForEach(auto visit) {
    for (int i = 0; Vec4 & pixel : pixels) {
      visit(i % size, i / size, pixel);
      ++i;
    }
  }

  int size;
  std::vector<Vec4> pixels;
};

/// What shows of the background, once black and once white, gives the transparency.
Layer Shoot(test::TestApp& app, float pitch) {
  constexpr float kDistance = 3.5f;
  Node& eye = app.At("Camera");
  eye.SetLocalEuler({pitch, 0, 0});
  eye.SetPosition(Vec3(0, 0.2f, 0) - eye.Forward() * kDistance);
  eye.Require<Camera>().background = Color{0, 0, 0};
  const Bitmap dark = app.Picture();
  eye.Require<Camera>().background = kWhite;
  const Bitmap light = app.Picture();

  Layer shot(kShotSize);
  shot.ForEach([&](int x, int y, Vec4& pixel) {
    const Color color = dark.Row(y)[x].ToColor();
    pixel = {color.r, color.g, color.b, 1 - (light.Row(y)[x].ToColor().g - color.g)};
  });
  return shot;
}

/// Centres the subject and shrinks it, so that it fills the picture but for its outline.
Layer Frame(Layer shot) {
  constexpr int kSamples = 4;
  Vec2 low(kShotSize);
  Vec2 high(0);
  shot.ForEach([&](int x, int y, const Vec4& pixel) {
    if (pixel.a < 0.5f) return;
    low = glm::min(low, Vec2(x, y));
    high = glm::max(high, Vec2(x, y));
  });
  const float scale = std::max(high.x - low.x, high.y - low.y) / (kSize - 3 * kOutline);

  Layer framed(kSize);
  framed.ForEach([&](int x, int y, Vec4& pixel) {
    for (int i = 0; i < kSamples * kSamples; ++i) {
      const Vec2 within = Vec2(glm::ivec2(i % kSamples, i / kSamples)) / float{kSamples};
      const glm::ivec2 from = (low + high) / 2.0f + (Vec2(x, y) + within - kSize / 2.0f) * scale;
      pixel += shot.At(from.x, from.y) / float{kSamples * kSamples};
    }
  });
  return framed;
}

Bitmap Outline(Layer subject) {
  Bitmap picture(kSize, kSize);
  subject.ForEach([&](int x, int y, const Vec4& pixel) {
    float ink = 0;
    for (int dy = -kOutline; dy <= kOutline; ++dy) {
      for (int dx = -kOutline; dx <= kOutline; ++dx) {
        const float reach = std::clamp(kOutline + 0.5f - glm::length(Vec2(dx, dy)), 0.0f, 1.0f);
        ink = std::max(ink, reach * subject.At(x + dx, y + dy).a);
      }
    }
    const Vec4 both = pixel + Vec4(kInk, 1) * ink * (1 - pixel.a);
    const Vec4 straight(both.a > 0 ? Vec3(both) / both.a : kInk, both.a);
    const glm::vec<4, uint8_t> bytes = glm::round(glm::clamp(straight, 0.0f, 1.0f) * 255.0f);
    picture.Row(y)[x] = {bytes.r, bytes.g, bytes.b, bytes.a};
  });
  return picture;
}

Bitmap Portrait(const std::string& prefab, float turn, float pitch, std::initializer_list<const char*> leftOut = {}) {
  test::TestApp app;
  app.host.screen = {Vec2(kShotSize)};
  app.LoadYaml("[{name: Camera, Camera: {fieldOfView: 25}}]");
  Node& subject = Instantiate(*Slot<Assets>().Get<Prefab>(prefab));
  subject.SetLocalEuler({0, turn, 0});
  for (const char* path : leftOut) subject.At(path).SetActive(false);
  for (auto* shadow : subject.GetAllBelow<ContactShadow>()) shadow->SetEnabled(false);
  for (auto* emitter : subject.GetAllBelow<ParticleEmitter>()) emitter->SetEnabled(false);
  subject.SetActive(true);
  return Outline(Frame(Shoot(app, pitch)));
}

/// The player prefabs named `name(0)`, `name(1)` and so on, up to the first that is missing: one picture each, so that
/// a new vehicle or skin gets its own.
std::vector<std::string> Series(const std::function<std::string(size_t)>& name) {
  const test::TestApp app;
  std::vector<std::string> found;
  while (Slot<Assets>().Exists<Prefab>(name(found.size()))) found.push_back(name(found.size()));
  return found;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("Usage: portraits FOLDER");
  const std::filesystem::path folder = argv[1];
  const auto vehicles = Series([](size_t i) { return i == 0 ? std::string("0_-1") : std::to_string(i); });
  for (size_t i = 0; i < vehicles.size(); ++i) {
    Portrait(vehicles[i], 132, 22).SavePng(folder / fmt::format("Truck_{}.png", i));
  }
  const auto skins = Series([](size_t i) { return fmt::format("-1_{}", i); });
  for (size_t i = 0; i < skins.size(); ++i) {
    Portrait(skins[i], 158, 10, {"Harvester", "Player/gan", "Player/Backpack"})
        .SavePng(folder / fmt::format("Skin_{}.png", i));
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
