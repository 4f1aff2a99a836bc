#pragma once
// Room for a loaded world before the load: a fresh process takes every page of the world's
// memory from the system one by one, which costs more than the load itself.

namespace kadrex::tool {

// Makes the allocator take one large stretch of address space for the main thread's heap, and
// one for each heap the load's threads will take, and asks the system to back them with large
// pages, so what a load lays out of a world of some 150,000 persons (about 135 MB) takes a few
// hundred faults instead of tens of thousands. The stretches are only address space until they
// are used. Does nothing under the sanitizers (their allocator is another) and outside the GNU
// C library.
void ReserveHeapForWorld();

}  // namespace kadrex::tool
