#pragma once
// Builds every scene and template of the folder with the game's own loader, every component type
// registered, so what only building finds (a dangling {"ref"}, an unknown component or field, a
// value of the wrong type, a data asset that does not read, a template cycle) is reported like the
// rest: one problem per fault, naming the file the fault is in and its JSON path.
#include <set>
#include <string>

namespace squadgun {

struct AssetFolder;

// `missing` holds the files other checks already reported as absent: a load that fails only for
// want of one of them adds nothing. A file the other checks already found a problem in is not
// reported again by its loading (one fault, one line: a misspelt field is "without" one too).
void checkLoading(AssetFolder& folder, const std::set<std::string>& missing);

}  // namespace squadgun
