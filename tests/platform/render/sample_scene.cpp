/*
 * Fills a RenderFrame with a repeatable runner scene: road, gate, stickmen, labels and a UI layer
 * scaled to the screen. The stickman meshes have to be registered first, in the library later used
 * for drawing, because the scene refers to them by id. Building clears the frame, sets camera,
 * sky, fog and light, then lets the helpers append their commands. Nothing random or timed goes
 * in, so equal sizes and screens give equal commands, which lets pictures from different contexts
 * be compared.
 */
#include "tests/platform/render/sample_scene.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_library.h"
#include "platform/render/mesh_primitives.h"

namespace engine {

namespace {

// Each step multiplies on the right, so a point is scaled first, then turned about y by yaw in
// radians, then moved. The scale therefore acts along the mesh's own axes.
glm::mat4 place(glm::vec3 position, glm::vec3 scale, float yaw = 0.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = glm::rotate(m, yaw, glm::vec3(0, 1, 0));
  return glm::scale(m, scale);
}

constexpr float kPieceLength = 20.0f;
constexpr float kRoadWidth = 6.0f;

// 44 boxes: ten road tiles, ten kerb blocks a side, and four obstacle blocks.
void addRoadPiece(RenderFrame& frame, const MeshLibrary& library, int piece) {
  // Pieces run away along -z: piece 0 covers 0 to -20, piece 1 covers -20 to -40.
  const float z0 = -float(piece) * kPieceLength;
  const Color tileA{0.93f, 0.93f, 0.97f, 1}, tileB{0.84f, 0.86f, 0.93f, 1};
  const Color kerb{1.0f, 0.55f, 0.25f, 1};
  for (int i = 0; i < 10; ++i) {
    // The extra 1 is half a tile, since boxes are placed by their centre: tile 0 covers z0 to z0 -
    // 2 and tile 9 ends at z0 - 20, where the next piece begins.
    const float z = z0 - float(i) * 2.0f - 1.0f;
    // Centred at -0.25 and 0.5 high, the tile has its top at y = 0, the ground level for
    // everything else.
    frame.addMesh({library.box(), place({0, -0.25f, z}, {kRoadWidth, 0.5f, 2.0f}), i % 2 ? tileA : tileB});
    for (float side : {-1.0f, 1.0f}) {
      // Centred at 3.2 and 0.4 wide, the kerb starts exactly at the road's edge, x = 3. Its length
      // of 1.9 leaves a gap of 0.1 to the next one.
      frame.addMesh({library.box(), place({side * (kRoadWidth / 2 + 0.2f), -0.1f, z}, {0.4f, 0.8f, 1.9f}), kerb});
    }
  }
  const Color block[] = {{0.25f, 0.75f, 1.0f, 1}, {1.0f, 0.35f, 0.45f, 1}, {0.55f, 0.85f, 0.3f, 1},
                         {1.0f, 0.8f, 0.2f, 1}};
  for (int i = 0; i < 4; ++i) {
    const float x = -2.25f + 1.5f * float(i);
    // Adding the piece number shifts the colours by one lane per piece, so piece 1 starts with the
    // second colour.
    frame.addMesh({library.box(), place({x, 0.6f, z0 - 14.0f}, {1.2f, 1.2f, 1.2f}), block[(i + piece) % 4]});
  }
}

void addGate(RenderFrame& frame, const MeshLibrary& library, float z) {
  const Color post{0.95f, 0.95f, 1.0f, 1};
  for (float x : {-2.9f, -0.1f}) {
    frame.addMesh({library.cylinder(), place({x, 1.25f, z}, {0.25f, 1.25f, 0.25f}), post});
  }
  frame.addMesh({library.box(), place({-1.5f, 1.25f, z}, {2.6f, 2.5f, 0.1f}), {0.2f, 0.6f, 1.0f, 0.55f}, {}, true});
  TextLabel label;
  // The panel's front face is at z + 0.05, so the label floats just before it on the camera's
  // side.
  label.position = {-1.5f, 1.4f, z + 0.2f};
  label.height = 1.3f;
  label.outline = {{0.05f, 0.25f, 0.6f, 1}, 0.08f};
  frame.addLabel("+5", label);
}

void addStickman(RenderFrame& frame, const SampleMeshes& meshes, glm::vec3 at, float phase, const Color& color) {
  const float swing = 0.6f * std::sin(phase);
  frame.addMesh({meshes.stickmanBody, place(at + glm::vec3(0, 0.95f, 0), glm::vec3(1)), color});
  frame.addMesh({meshes.stickmanHead, place(at + glm::vec3(0, 1.52f, 0), glm::vec3(0.36f)), color});
  for (float side : {-1.0f, 1.0f}) {
    // The matrix applies from the last step back: the limb is lowered so that its upper part sits
    // at the origin, swung about x, then moved to the shoulder. Without the lowering it would spin
    // about its middle.
    glm::mat4 arm = glm::translate(glm::mat4(1.0f), at + glm::vec3(side * 0.28f, 1.2f, 0));
    arm = glm::rotate(arm, side * swing, glm::vec3(1, 0, 0));
    arm = glm::translate(arm, glm::vec3(0, -0.25f, 0));
    frame.addMesh({meshes.stickmanLimb, arm, color});
    glm::mat4 leg = glm::translate(glm::mat4(1.0f), at + glm::vec3(side * 0.12f, 0.62f, 0));
    // The sign is opposite to the arm's, so the arm and leg of one side swing against each other,
    // by at most 0.6 radians.
    leg = glm::rotate(leg, -side * swing, glm::vec3(1, 0, 0));
    leg = glm::translate(leg, glm::vec3(0, -0.3f, 0));
    frame.addMesh({meshes.stickmanLimb, leg, color});
  }
}

void addUi(RenderFrame& frame, glm::vec2 screen, int extra) {
  // Lengths are written for a screen 540 wide: at 270 the scale is 0.5 and the button measures 130
  // by 45. Only the width sets the scale.
  const float s = screen.x / 540.0f;
  const Rect button{screen.x / 2 - 130 * s, screen.y - 190 * s, 260 * s, 90 * s};
  // The darker copy, shifted by 8 * s, goes into the list before the button so that just its edge
  // shows.
  frame.addQuad({Rect{button.x, button.y + 8 * s, button.width, button.height}, 0, {0.5f, 0.5f}, {0.1f, 0.45f, 0.2f, 1}});
  frame.addQuad({button, 0, {0.5f, 0.5f}, {0.3f, 0.85f, 0.35f, 1}});
  UiText play;
  play.rect = button;
  play.pixelSize = 48 * s;
  play.outline = {{0.1f, 0.4f, 0.15f, 1}, 3 * s};
  frame.addText("PLAY", play);

  const Rect coins{screen.x - 190 * s, 24 * s, 170 * s, 56 * s};
  frame.addQuad({coins, 0, {0.5f, 0.5f}, {0, 0, 0, 0.35f}});
  // 0.785 is about pi / 4, so the square stands on its corner as a diamond.
  frame.addQuad({Rect{coins.x + 10 * s, coins.y + 10 * s, 36 * s, 36 * s}, 0.785f, {0.5f, 0.5f}, {1, 0.8f, 0.15f, 1}});
  UiText amount;
  // The text starts 56 * s in, clear of the icon that ends at 46 * s, and the 66 * s taken from
  // the width leaves 10 * s free on the right.
  amount.rect = Rect{coins.x + 56 * s, coins.y, coins.width - 66 * s, coins.height};
  amount.pixelSize = 34 * s;
  amount.hAlign = HAlign::Right;
  frame.addText("1.5K", amount);

  UiText level;
  level.rect = Rect{0, 110 * s, screen.x, 60 * s};
  level.pixelSize = 44 * s;
  level.outline = {{0.1f, 0.2f, 0.4f, 1}, 3 * s};
  frame.addText("LEVEL 7", level);

  for (int i = 0; i < extra; ++i) {
    // Six items to a row by integer division: item 7 is column 1 of row 1, at x = 98 and y = 250
    // when s is 1. The sixth column ends at 522, inside the 540.
    const Rect r{12 * s + float(i % 6) * 86 * s, 200 * s + float(i / 6) * 50 * s, 80 * s, 40 * s};
    frame.addQuad({r, 0, {0.5f, 0.5f}, {1, 1, 1, 0.6f}, {}, 0.7f, FillMethod::Radial360, FillOrigin::Top});
    UiText t;
    t.rect = r;
    t.pixelSize = 20 * s;
    t.color = {0.1f, 0.1f, 0.2f, 1};
    frame.addText("×" + std::to_string(i + 2), t);
  }
}

}  // namespace

SampleMeshes registerSampleMeshes(MeshLibrary& library) {
  // The values fill the struct by position, so their order must follow its fields.
  return {library.add(makeCapsule(0.18f, 0.75f)), library.add(makeSphere(10, 7)),
          library.add(makeCapsule(0.07f, 0.6f, 8, 2))};
}

void buildSampleScene(RenderFrame& frame, const MeshLibrary& library, const SampleMeshes& meshes,
                      const SampleSceneSize& size, glm::vec2 screen) {
  // Clearing first lets a caller reuse one frame without piling up commands.
  frame.clear();
  frame.camera.position = {0.0f, 7.0f, 9.0f};
  frame.camera.view = glm::lookAt(frame.camera.position, glm::vec3(0, 0, -8), glm::vec3(0, 1, 0));
  // The height divides here, so screen.y must not be zero.
  frame.camera.projection = glm::perspective(glm::radians(60.0f), screen.x / screen.y, 0.3f, 200.0f);
  frame.sky = SkyGradient{{0.30f, 0.58f, 0.98f, 1}, {0.80f, 0.92f, 1.0f, 1}, {0.60f, 0.75f, 0.95f, 1}};
  frame.fog = Fog{true, {0.80f, 0.92f, 1.0f, 1}, 25.0f, 110.0f};
  frame.light = Lighting{{-0.4f, -1.0f, -0.6f}, {1, 1, 1, 1}, 0.55f, {0.55f, 0.55f, 0.62f, 1}};
  frame.uiSize = screen;

  for (int piece = 0; piece < size.roadPieces; ++piece) addRoadPiece(frame, library, piece);
  addGate(frame, library, -6.0f);
  const Color squad{0.25f, 0.55f, 1.0f, 1};
  for (int i = 0; i < size.stickmen; ++i) {
    const float ring = float(i / 6), angle = float(i) * 1.05f;
    const glm::vec3 at{0.55f * ring * std::cos(angle), 0.0f, 0.5f + 0.55f * ring * std::sin(angle)};
    // Phases lie 0.9 radians apart, so neighbours in the order are caught at different points of
    // their stride.
    addStickman(frame, meshes, at, float(i) * 0.9f, squad);
  }
  frame.addMesh({library.sphere(), place({2.2f, 0.6f, -2.0f}, glm::vec3(1.2f)), {1.0f, 0.85f, 0.2f, 1}});
  frame.addMesh({library.cone(), place({2.2f, 0.5f, -10.0f}, {1.2f, 1.0f, 1.2f}), {1.0f, 0.4f, 0.3f, 1}});
  for (int i = 0; i < size.extraLabels; ++i) {
    TextLabel label;
    // Uses the columns and spacing of the obstacle blocks, one row per road piece, above their
    // tops at y = 1.2. Label 5 gets x = -0.75 and z = -34, over the second block of piece 1.
    label.position = {-2.25f + 1.5f * float(i % 4), 1.6f, -14.0f - kPieceLength * float(i / 4)};
    label.height = 0.8f;
    label.outline = {{0, 0, 0, 0.6f}, 0.05f};
    frame.addLabel(std::to_string(10 + i * 7), label);
  }
  addUi(frame, screen, size.extraUiItems);
}

}  // namespace engine
