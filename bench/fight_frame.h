// A process can start the client only once, and other benchmarks need an engine of their own. So the fight's
// benchmarks come last, and share a client until the end.
#pragma once

namespace kest {

void add_fight_benchmarks();
void end_fight_benchmarks();

}  // namespace kest
