#pragma once
// Objects of the fuzz targets that cost more to make than a typical input costs to run (under
// the sanitizers every allocation is slow and fresh memory faults in page by page), made once
// per process and brought back to one fixed state before each input, so that an input runs
// exactly as it would in a new process.

#include <cstdint>
#include <utility>

#include "persistence/namepool.h"

namespace kadrex::fuzz {

// A name pool that is equal to `reference` whenever Fresh() hands it out. A new pool sets up
// 640 tables; an input touches a few, and only those are copied back from the reference.
//
// Equality is checked on everything a table's behaviour depends on: its names in order, their
// weights, the base count and the header byte (the index of first occurrences is rebuilt from
// the names by every change, so equal names give an equal index). The pool's own overflow
// mark is compared too; when it differs the whole pool is copied.
class CReusableNamePool {
public:
    explicit CReusableNamePool(CNamePool reference = CNamePool())
        : reference_(std::move(reference)), pool_(reference_) {}

    // The pool, equal to the reference.
    CNamePool& Fresh() {
        Restore();
        return pool_;
    }

    // Brings the pool back to the reference now. Done at the end of each use too (see
    // CNamePoolLease), so the memory an input added is freed within that input: libFuzzer runs
    // an input again, looking for a leak, whenever it allocated more than it freed.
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
};

// The pool of a CReusableNamePool for one scope, restored when the scope ends.
class CNamePoolLease {
public:
    explicit CNamePoolLease(CReusableNamePool& reusable) : reusable_(reusable) {}
    CNamePoolLease(const CNamePoolLease&) = delete;
    CNamePoolLease& operator=(const CNamePoolLease&) = delete;
    ~CNamePoolLease() { reusable_.Restore(); }

    CNamePool& Pool() { return reusable_.Fresh(); }

private:
    CReusableNamePool& reusable_;
};

}  // namespace kadrex::fuzz
