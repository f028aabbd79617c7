#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/custom_event_manager.h"
#include "support/test_app.h"

namespace test {

/// The whole game: every launch loads the main scene and runs until the loading screen is gone. A start-up that fails
/// throws its message, and leaves the run as it is to be looked at.
class TestGame : public TestApp {
 public:
  /// `prepare` runs before the first launch with the save files open. It may set saved values, write assets, change
  /// the host and begin to record events.
  explicit TestGame(const std::function<void(TestGame&)>& prepare = {});

  void Launch() override;

  static double Dollars();
  static int Carried();
  /// What one piece of a colour sells for on the current island.
  static int PriceOf(const std::string& color);
  static engine::Node& Player();
  /// Whether the game takes steering.
  static bool IsInPlay();
  /// How many plants are standing in the scene.
  static int StandingPlants();
  /// How many plants of the island have been cut and not yet grown back.
  static int CutCount();
  static bool IsShown(std::string_view path);

  // Driving, by the pointer alone. Each ends with the finger lifted.

  /// Holds a direction in world x and z.
  void Steer(engine::Vec2 direction, Time time);
  /// Finds its way there, and stops on arrival or when a zone takes over.
  void DriveTo(engine::Vec3 target);
  /// Drives to where the node answers: the middle of its trigger when it has one, which a pad has nearer the camera
  /// than its marking.
  void DriveTo(std::string_view path) { DriveTo(WhereItAnswers(At(path))); }
  static engine::Vec3 WhereItAnswers(const engine::Node& node);
  /// How near the player comes to a place on the ground, in world x and z: by its middle, or a vehicle by its front,
  /// by which it is steered.
  static float HowNear(engine::Vec2 place);
  /// Steers along a way in world x and z, as a player who follows it by eye, and stops at its end or when a zone takes
  /// over.
  void DriveAlong(const std::vector<engine::Vec2>& route);
  /// The same, but gives up without complaint after `longest`, as a player who has been held up for that long.
  void DriveAlong(const std::vector<engine::Vec2>& route, Time longest);
  /// Mows until at least so many more plants are cut, and lets the pieces land.
  void CutPlants(int count);
  /// Mows the nearest plants for as long as `more` answers true and play goes on. False if none was left standing.
  bool Mow(const std::function<bool()>& more);
  /// Sets the island's targets as met, drives onto the pier and waits for the map.
  void OpenMap();
  /// Goes to an island as the map would, and waits until play resumes there.
  void SailTo(int island);

  /// Every launch takes the offline reward and closes the sign-in, unless this is cleared.
  bool dismissWelcome = true;
  /// Takes the place of the language that the game picks as it starts, which is never Russian.
  std::string language;

  /// How often an event is raised from now on, through all restarts. Keep the reference.
  template <class Payload>
  const int& Count(game::Event<Payload> event) {
    const auto count = std::make_shared<int>();
    Listen(event, [count] { ++*count; });
    return *count;
  }

  /// The same for its payloads.
  template <class Payload>
  const std::vector<Payload>& Record(game::Event<Payload> event) {
    const auto payloads = std::make_shared<std::vector<Payload>>();
    Listen(event, [payloads](const Payload& payload) { payloads->push_back(payload); });
    return *payloads;
  }

 private:
  void Listen(auto event, auto handler) {
    registrations_.emplace_back([event, handler] { game::CustomEventManager::OnListener(event, handler); })();
  }
  void RunStartUp();
  void DismissWelcome();
  /// Pushes the stick towards `direction` in each step for as long as that answers with one.
  void HoldStick(const std::function<std::optional<engine::Vec2>()>& direction);
  void Follow(engine::Vec3 target, const std::function<bool()>& isDone);
  void Follow(const std::vector<engine::Vec2>& route, const std::function<bool()>& isDone);

  std::vector<std::function<void()>> registrations_;
};

}  // namespace test
