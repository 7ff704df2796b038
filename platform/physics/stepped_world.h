#pragma once
// The physics library's world with its per-step walks over every body narrowed to the bodies that
// can move: the enabled dynamic bodies and the kinematic bodies not at rest, as the world lists
// them. A static body, or a kinematic one at rest, is asleep to the library and every one of those
// walks passes it by without a change, so leaving it out changes nothing but the cost. The same
// holds for a sub-step in which nothing is awake: the islands and the solver would find every
// island asleep and nothing to solve, so they are not run. A kinematic body moves only when it is
// posed, which gives it new bounds at once, so within a step its bounds are only filed again, not
// worked out again, and its velocity is worked out once a step. Only a body with continuous
// collision can get a predictive contact, so only those are predicted for one.
//
// One rule is the game's own rather than the library's: a dynamic body sleeps once it has stayed
// below its sleeping speeds for kRestBeforeSleep (the library waits two seconds). Loot that has come
// to rest on the road then stops costing a contact solve every step; it wakes as before when
// something touches it or gives it a speed it could not sleep at. For the physics backend's .cpp
// files only.
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

struct MovingBodies {
  std::vector<btRigidBody*> dynamic;    // every enabled dynamic body, awake or asleep
  std::vector<btRigidBody*> kinematic;  // every enabled kinematic body not at rest
};

class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  static constexpr btScalar kRestBeforeSleep = 0.5f;  // seconds

  SteppedWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
               btCollisionConfiguration* configuration, const MovingBodies& moving);

  // Starts a step of one or more sub-steps: nothing outside the world acts between its sub-steps.
  void beginStep() { kinematicVelocitiesDue_ = true; }

  void updateAabbs() override;
  void applyGravity() override;
  void clearForces() override;
  void synchronizeMotionStates() override {}  // no body has a motion state
  void solveConstraints(btContactSolverInfo& solverInfo) override;

 protected:
  void saveKinematicState(btScalar timeStep) override;
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void calculateSimulationIslands() override;
  void integrateTransforms(btScalar timeStep) override;
  void updateActivationState(btScalar timeStep) override;

 private:
  // The dynamic bodies awake now, in the moving list's order, into `awake_`.
  void collectAwakeDynamics();
  // Whether islands could change anything: a dynamic body awake, or a contact with a body awake.
  bool anythingAwake();

  btDbvtBroadphase& broadphase_;
  const MovingBodies& moving_;
  std::vector<btRigidBody*> awake_;
  std::vector<btRigidBody*> swept_;
  std::vector<btCollisionObject*> bounded_;
  bool islandsSkipped_ = false;
  bool kinematicVelocitiesDue_ = true;
};

}  // namespace engine
