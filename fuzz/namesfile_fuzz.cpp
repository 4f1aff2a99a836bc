// Names files come from the program folder and may be edited by hand: any bytes must load
// without harm, and every table must then still give an image of exactly its counted size.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "reusable.h"

namespace {

// A new pool right after ResetForBuild, as every input starts from.
kadrex::CNamePool BuildStart() {
    kadrex::CNamePool pool;
    pool.ResetForBuild();
    return pool;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static kadrex::fuzz::CReusableNamePool reusable(BuildStart());
    kadrex::fuzz::CNamePoolLease lease(reusable);
    kadrex::CNamePool& pool = lease.Get();
    const int kind = data[0] % kadrex::CNamePool::kKinds;
    pool.LoadNames(kind, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    pool.NameIndex(1, kind, "Extra", true);
    pool.NormaliseWeights();
    for (int group = 0; group < kadrex::CNamePool::kGroups; ++group) {
        const kadrex::CNameTable& table = pool.Table(group, kind);
        if (table.Count() == 0) {
            continue;
        }
        kadrex::CMemStream stream;
        pool.TableImage(group, kind, stream);
        if (stream.Size() != pool.TableImageSize(group, kind) || !stream.Allocate()) {
            std::abort();
        }
        pool.TableImage(group, kind, stream);
        if (!stream.Complete()) {
            std::abort();
        }
    }
    return 0;
}
