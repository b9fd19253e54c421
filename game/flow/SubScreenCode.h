#pragma once

// The result a screen shown over another for a while (a scene's dialog or
// puzzle) closes with once it is done, so that the screen beneath goes on.
namespace SubScreenCode {
enum : int { Done = 10000 };
}  // namespace SubScreenCode
