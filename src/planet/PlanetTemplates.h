#pragma once
// The pooled templates of the planet scene, by the names the view table gives them.

namespace planet {

// Registers each template once per run; registering again replaces the build with the same one.
void addTemplates();

}  // namespace planet
