#pragma once
// Objects of the fuzz targets that cost more to make than a typical input costs to run (under
// the sanitizers every allocation is slow and fresh memory faults in page by page), made once
// per process and brought back to one fixed state before each input, so that an input runs
// exactly as it would in a new process.

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "persistence/namepool.h"
#include "world/world.h"

namespace kadrex::fuzz {

// A name pool that is equal to `reference` whenever a CNamePoolLease hands it out. A new pool
// sets up 640 tables; an input touches a few, and only those are copied back from the reference
// when the lease ends. The pool starts as a copy of the reference and every lease ends with
// Restore, so each lease begins with the reference state (a lease that does not end is a
// process that ended).
//
// Equality is checked on everything a table's behaviour depends on: its names in order, their
// weights, the base count and the header byte (the index of first occurrences is rebuilt from
// the names by every change, so equal names give an equal index). The pool's own overflow
// mark is compared too; when it differs the whole pool is copied.
class CReusableNamePool {
public:
    explicit CReusableNamePool(CNamePool reference = CNamePool())
        : reference_(std::move(reference)), pool_(reference_) {}

    // Brings the pool back to the reference. Done when a lease ends, within the input that
    // used it: libFuzzer runs an input again, looking for a leak, whenever it allocated more
    // than it freed.
    void Restore() {
        if (pool_.Overflowed() != reference_.Overflowed()) {
            pool_ = reference_;
            return;
        }
        for (int group = 0; group < CNamePool::kGroups; ++group) {
            for (int kind = 0; kind < CNamePool::kKinds; ++kind) {
                CNameTable& table = pool_.Table(group, kind);
                const CNameTable& wanted = reference_.Table(group, kind);
                if (!SameTable(table, wanted)) {
                    table = wanted;
                }
            }
        }
    }

private:
    template <class Reusable>
    friend class CLease;

    CNamePool& Object() { return pool_; }

    static bool SameTable(const CNameTable& a, const CNameTable& b) {
        if (a.Count() != b.Count() || a.BaseCount() != b.BaseCount() ||
            a.HeaderByte() != b.HeaderByte()) {
            return false;
        }
        for (uint32_t i = 0; i < a.Count(); ++i) {
            if (a.Name(i) != b.Name(i) || a.Weight(i) != b.Weight(i)) {
                return false;
            }
        }
        return true;
    }

    const CNamePool reference_;
    CNamePool pool_;
    bool leased_ = false;
};

// Brings a world back to the state of a new CWorld() (made without a country list): Reset makes
// the countries anew in their storage, drops every person, competition node, script and id
// remap and the rules; what Reset keeps is set here to a new world's values (the running
// number of new clubs, the random source, the settings and the cup formats).
inline void MakeWorldNew(CWorld& world) {
    world.Reset();
    world.RestartNewClubNumbers();
    world.SetRandomSource(nullptr);
    world.language = 0;
    world.folder.clear();
    world.badgeFolder.clear();
    world.scriptFolder.clear();
    world.currentDate = kGameStartDate;
    world.Scripts().allocations = CupAllocationTable();
}

// A world for one scope, as new when the scope begins: made new when the previous lease ended
// (or just constructed), and made new again when this one ends, so that what an input added is
// freed within that input (see CReusableNamePool::Restore). A new CWorld allocates some 270 KB
// of countries; a reset one reuses them. One lease at a time.
class CReusableWorld {
public:
    // Done when a lease ends.
    void Restore() { MakeWorldNew(world_); }

private:
    template <class Reusable>
    friend class CLease;

    CWorld& Object() { return world_; }

    CWorld world_;
    bool leased_ = false;
};

// One scope's use of a reusable object (CReusableNamePool, CReusableWorld): Get hands out the
// object in the state every lease begins with, and the object is restored when the scope ends.
// One lease at a time.
template <class Reusable>
class CLease {
public:
    explicit CLease(Reusable& reusable) : reusable_(reusable) {
        if (reusable_.leased_) {
            std::abort();
        }
        reusable_.leased_ = true;
    }
    CLease(const CLease&) = delete;
    CLease& operator=(const CLease&) = delete;
    ~CLease() {
        reusable_.Restore();
        reusable_.leased_ = false;
    }

    auto& Get() { return reusable_.Object(); }

private:
    Reusable& reusable_;
};

using CNamePoolLease = CLease<CReusableNamePool>;
using CWorldLease = CLease<CReusableWorld>;

}  // namespace kadrex::fuzz
