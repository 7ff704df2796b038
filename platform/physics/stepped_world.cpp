// Each override does what the library's own does for the bodies it is given (the library's walks
// differ only in also visiting bodies on which they change nothing), except the time at rest before
// a body sleeps.
#include "platform/physics/stepped_world.h"

#include <algorithm>

#include "platform/physics/unchanged_bounds.h"

namespace engine {

SteppedWorld::SteppedWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase,
                           btConstraintSolver* solver, btCollisionConfiguration* configuration,
                           const MovingBodies& moving)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration),
      broadphase_(*broadphase),
      moving_(moving) {}

void SteppedWorld::collectAwakeDynamics() {
  awake_.clear();
  for (btRigidBody* body : moving_.dynamic)
    if (body->isActive()) awake_.push_back(body);
}

bool SteppedWorld::anythingAwake() {
  for (const btRigidBody* body : moving_.dynamic)
    if (body->isActive()) return true;
  btDispatcher& dispatcher = *getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getBody0()->getActivationState() != ISLAND_SLEEPING ||
        manifold.getBody1()->getActivationState() != ISLAND_SLEEPING)
      return true;
  }
  return false;
}

// Only awake bodies get new bounds (the world never forces all), in the world's own order, since
// the broadphase tree's shape, and so the order in which pairs are found, follows that order. The
// library never moves a kinematic body: its bounds are the ones setPose gave it.
void SteppedWorld::updateAabbs() {
  bounded_.clear();
  for (btRigidBody* body : moving_.dynamic)
    if (body->isActive()) bounded_.push_back(body);
  for (btRigidBody* body : moving_.kinematic)
    if (body->isActive()) bounded_.push_back(body);
  std::sort(bounded_.begin(), bounded_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btCollisionObject* object : bounded_)
    if (!object->isKinematicObject() || !refileUnchangedBounds(broadphase_, object->getBroadphaseHandle()))
      updateSingleAabb(object);
}

// A kinematic body's velocity comes from its pose against the pose it had before, and both are
// the same: setPose sets the two alike and the library leaves them alike. Between the sub-steps of
// one step nothing poses it, so every later sub-step would work out the same velocity from the same
// pair of poses as the first did.
void SteppedWorld::saveKinematicState(btScalar timeStep) {
  if (!kinematicVelocitiesDue_) return;
  kinematicVelocitiesDue_ = false;
  for (btRigidBody* body : moving_.kinematic) body->saveKinematicState(timeStep);
}

void SteppedWorld::applyGravity() {
  for (btRigidBody* body : moving_.dynamic)
    if (body->isActive()) body->applyGravity();
}

void SteppedWorld::clearForces() {
  for (btRigidBody* body : moving_.dynamic) body->clearForces();
}

// A sleeping body is left where it is: nothing reads its predicted pose before it wakes, and a
// body woken in a sub-step is integrated from its pose, not from the prediction.
void SteppedWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (btRigidBody* body : moving_.dynamic) {
    if (!body->isActive()) continue;
    body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

// For a body without continuous collision the library's pass only resets its hit fraction: it
// predicts the body's pose and leaves it unused.
void SteppedWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  collectAwakeDynamics();
  swept_.clear();
  for (btRigidBody* body : awake_) {
    if (body->getCcdSquareMotionThreshold() != btScalar(0)) swept_.push_back(body);
    else body->setHitFraction(btScalar(1));
  }
  if (!swept_.empty()) createPredictiveContactsInternal(swept_.data(), int(swept_.size()), timeStep);
}

void SteppedWorld::calculateSimulationIslands() {
  islandsSkipped_ = !anythingAwake();
  if (!islandsSkipped_) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void SteppedWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  if (!islandsSkipped_) btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

// The islands may have woken bodies since the contacts were predicted, so the awake are found anew.
void SteppedWorld::integrateTransforms(btScalar timeStep) {
  if (m_applySpeculativeContactRestitution) {
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    return;
  }
  collectAwakeDynamics();
  if (!awake_.empty()) integrateTransformsInternal(awake_.data(), int(awake_.size()), timeStep);
}

// The library's rule, body by body, with the game's time at rest before sleep. A kinematic body is
// never visited: one not at rest never sleeps and one at rest already sleeps, so the rule leaves
// both as they are.
static bool wantsSleeping(const btRigidBody& body) {
  const int state = body.getActivationState();
  if (state == DISABLE_DEACTIVATION) return false;
  return state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION ||
         body.getDeactivationTime() > SteppedWorld::kRestBeforeSleep;
}

void SteppedWorld::updateActivationState(btScalar timeStep) {
  for (btRigidBody* body : moving_.dynamic) {
    body->updateDeactivation(timeStep);
    if (!wantsSleeping(*body)) {
      if (body->getActivationState() != DISABLE_DEACTIVATION) body->setActivationState(ACTIVE_TAG);
      continue;
    }
    if (body->getActivationState() == ACTIVE_TAG) body->setActivationState(WANTS_DEACTIVATION);
    if (body->getActivationState() == ISLAND_SLEEPING) {
      body->setAngularVelocity(btVector3(0, 0, 0));
      body->setLinearVelocity(btVector3(0, 0, 0));
    }
  }
}

}  // namespace engine
