#pragma once
// What the window tests read off a frame the game drew offscreen: its screenshot, regions of
// pixels of a kind, the 3D labels a player can read and the UI rectangles over them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"

struct Region {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, pixels = 0;
  void add(int x, int y);
};

// The screenshot of the frame just drawn, read back; the file is removed at once.
std::unique_ptr<ScreenshotImage> Screenshot(ProtocolSession& s, const std::string& name);

// Steps `frames` frames of `dt` and draws only the last: the one a test then looks at.
void StepToALookedAtFrame(ProtocolSession& s, int frames, double dt = 1.0 / 60.0);

// Where the pixels of rows `top` … `bottom` that pass `keep` lie.
template <class Keep>
Region Find(const ScreenshotImage& img, Keep keep, int top = 0, int bottom = 1 << 20) {
  Region r;
  for (int y = top < 0 ? 0 : top; y < (bottom + 1 < img.height() ? bottom + 1 : img.height()); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (keep(img.at(x, y))) r.add(x, y);
  return r;
}

// The first environment's sky: a pale blue well bluer than its snow-white road (and far brighter
// than the squad's blue).
bool Sky(const Rgb& c);

// A rectangle on screen in window pixels, origin top-left.
struct ScreenRect {
  float left, top, right, bottom;
  bool overlaps(const ScreenRect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// A 3D label a player can read in the frame just drawn: in front of the camera, at least partly
// on screen, tall enough to read and nearer than the fog's midpoint (the fog hides the far ones).
struct ScreenLabel {
  std::string path, text;
  ScreenRect rect;
};

std::vector<ScreenLabel> ReadableLabels(ProtocolSession& s, int width, int height);

// Every pair of readable labels whose rectangles overlap, named for the failure message ("" for none).
std::string Overlaps(const std::vector<ScreenLabel>& labels);

// Where the HUD's parts lie on screen, by path: the level caption, the run's two bars, the squad
// counter and the coin counter's panel (the parts that are active).
std::vector<std::pair<std::string, ScreenRect>> HudRects(ProtocolSession& s);

// Steps whole frames of `dt` until the squad's run has ended (at most `limit` steps of `frames`),
// none of them drawn: what a test looks at comes after.
void RunUntilTheRunEnds(ProtocolSession& s, int limit = 600, int frames = 5, double dt = 0.05);
