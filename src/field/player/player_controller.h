#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/framework/action.h"
#include "core/save/tree_data.h"

namespace engine {
class CharacterController;
class Sequence;
class Text;
}  // namespace engine

namespace game {

class CutsController;
class PlayerAnimatorController;
class SeedController;
class SeedIntake;

/// How a player object stacks its pieces: row by row, then layer by layer. The numbers are set in the scene, next to
/// the object's controller.
struct CarData {
  static void Describe(engine::Fields<CarData>& fields);
  int LayerSize() const { return xCount * yCount; }
  /// Of the piece with so many below it, in the space of the anchor's parent.
  engine::Vec3 SlotPosition(int index) const;

  /// The spacing across, between layers and along.
  float xDis = 0;
  float yDis = 0;
  float zDis = 0;
  /// The places across and along one layer.
  int xCount = 1;
  int yCount = 1;
  float flyHeight = 0;
  engine::Vec3 seedToCarLocalScale{1};
  /// The first place.
  engine::Ref<engine::Node> childTarget;
};

/// Base of what the player steers. One of them is active at a time.
class PlayerController : public engine::Component {
 public:
  using Pieces = std::vector<engine::Ref<SeedController>>;

  static void Describe(engine::Fields<PlayerController>& fields);
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;

  // Attributes and looks

  virtual void SetPropertyValue(bool isShowEffect);
  void SetSpeedValue(float scale);
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// Shows the blade of the present level.
  void AddFork(bool isShowEffect);
  /// 0 is the usual smoke, 1 that of hard work.
  void SmokeCtrl(int index);
  void ChangeDriver(const std::string& peopleIndex);
  void ShowChangeEffect();
  void PlayAnimator(std::string_view name, bool state);
  void SetTrackStatus(bool shown);
  /// Pays for one cut.
  void GetMoney();
  /// Becomes active in the place of another player object, with its load.
  void TakeOverFrom(PlayerController& other);

  // Moving

  void StopMove() { PlayAnimator(kWalk, false); }
  /// Forgets where the drag began.
  void ResetDir() { initClickPos = {}; }
  void SetCharacterControllerEnable(bool enabled);
  /// Walks to a building's point and turns round.
  void MoveTriggerTarget(engine::Vec3 target);
  /// Walks to the end of the pier.
  void MoveNextPos(engine::Vec3 target, Action callBack);
  /// Walks back to the middle of the barge.
  void ToNextAnimation(Action calBack);

  // The load (player_load.cpp)

  /// Flies a piece onto the next place of the stack.
  virtual void SeekMoveRoadLine(SeedController& piece, Action callBack);
  /// Takes a node through local points, one in each step.
  virtual void Move(engine::Node& node, std::deque<engine::Vec3> points, Action action);
  /// Puts a plant's piece straight onto the stack.
  virtual void CreateSeedToCar(const TreeRecord& record);
  /// Pushes a piece, and answers with its place.
  engine::Vec3 AddStrack(SeedController& piece);
  void AddSeedStrack(SeedController& piece);
  /// Pops a piece. One that is still in the air arrives first.
  SeedController& GetSeedStrack();
  /// Stacks pieces from another object, the last one first.
  void RecoverSeed(const Pieces& stack);
  /// Takes up to `most` pieces of the top layer off the carrier and the carried count, for a sale or a store.
  Pieces UnloadLayer(int most);
  /// Unloads layer by layer while the player is on `pad`, and then runs `action`, unless the store has filled up.
  void PutSeedToStore(engine::Ref<SeedIntake> pad, const Action& action);
  /// Lets every piece that is flying onto the stack arrive.
  void FinishFlights();
  /// Returns the stack to the pool.
  void ResycleCarSeed();
  /// Drops the load without pay.
  void Clear();
  int StackSize() const { return static_cast<int>(seedStrack.size()); }
  const CarData& GetCarData() const { return carData; }

 protected:
  static constexpr std::string_view kWalk = "Walk";

  /// Finds the parts of the model.
  virtual void GetMessage();
  /// Puts those parts to work.
  virtual void AddAboutObjectScripts();
  /// Finds where the stack begins: a vehicle's at a fixed path, any other's at the node tagged "Seeds". Throws if the
  /// scene gave no layout.
  void SetCarData(bool isCar);
  /// The last node with that tag below `root`; throws if there is none.
  static engine::Node& FindTagged(engine::Node& root, std::string_view tag);
  /// Puts the wheels and the blades below `chassis` to work.
  void SetUpChassis(const engine::Node& chassis);
  void AddCutters();

  engine::Ref<CutsController> cutsController;

 private:
  void Steer();
  void Drag(engine::Vec2 inputPosition);
  void EndDrag();
  void Rotate(engine::Vec3 target);
  void Moveing(engine::Vec3 moveDir, float speedRate);
  engine::Sequence WalkTo(engine::Vec3 target, double seconds);
  void WalkToAndFace(engine::Vec3 target, float heading, Action callBack);
  void PutOnStack(SeedController& piece);

  engine::Ref<engine::CharacterController> characterController;
  engine::Ref<PlayerAnimatorController> playerAnimatorController;
  engine::Ref<engine::Node> smokeTrans;
  engine::Ref<engine::Node> driver;
  /// Optional; shows what each cut pays.
  engine::Ref<engine::Text> priceLabel;
  /// Where the drag began, in the viewport; zero while there is none.
  engine::Vec2 initClickPos;
  /// False in a sharp turn, which halves the speed.
  bool isMove = true;
  float speed = 0;
  CarData carData;
  /// The top is the back.
  Pieces seedStrack;
};

}  // namespace game
