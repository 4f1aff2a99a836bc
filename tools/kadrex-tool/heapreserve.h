#pragma once
// Room for a loaded world before the load: a fresh process takes every page of the world's
// memory from the system one by one, which costs more than the load itself.

namespace kadrex::tool {

// Makes the allocator take one large stretch of address space for the main thread's heap and
// asks the system to back it with large pages, so what the main thread lays out of a world of
// some 150,000 persons (about 140 MB) takes a few hundred faults instead of tens of thousands.
// The stretch is only address space until it is used. Does nothing under the sanitizers
// (their allocator is another) and outside the GNU C library.
void ReserveHeapForWorld();

}  // namespace kadrex::tool
