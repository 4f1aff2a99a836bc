/*
 * Owns every competition node in a map keyed by id, and keeps the link lists of the nodes
 * consistent. Each link list is a fixed array of kMaxLinks ids, used from the front and ended by
 * its first 0 id. The local helpers all rely on that layout and preserve it. Link, Unlink,
 * ClearTargets, ClearSources and Delete change both sides of a link together, while Remove
 * detaches a node without touching any list. Nodes learn their registry through registry_, which
 * Add sets and Remove clears.
 */
#include "competitions/competitionregistry.h"

#include <algorithm>
#include <vector>

#include "competitions/scriptaccess.h"

namespace kadrex {

namespace {

using LinkList = std::array<CompetitionId, CDBCompetition::kMaxLinks>;

// Entries after the first 0 are unused, so the scan stops there.
bool Contains(const LinkList& list, CompetitionId id) {
    for (CompetitionId entry : list) {
        if (entry.IsNone()) {
            return false;
        }
        if (entry == id) {
            return true;
        }
    }
    return false;
}

// Appends behind the last used entry; false when the list is full.
bool Append(LinkList& list, CompetitionId id) {
    // The first 0 slot is the end of the used part, so writing there keeps the list packed.
    for (CompetitionId& entry : list) {
        if (entry.IsNone()) {
            entry = id;
            return true;
        }
    }
    return false;
}

// Lists fill from the front, so a free last slot means at least one free entry.
bool HasRoom(const LinkList& list) {
    return list.back().IsNone();
}

// Removes every occurrence and closes the gaps, so the list still ends at its first 0.
void Erase(LinkList& list, CompetitionId id) {
    // For example, erasing A from [A, B, A, C, 0, ...] gives [B, C, 0, ...]. std::remove shifts
    // the kept ids forward, and the fill zeroes the tail.
    auto end = std::find(list.begin(), list.end(), CompetitionId());
    end = std::remove(list.begin(), end, id);
    std::fill(end, list.end(), CompetitionId());
}

}  // namespace

// Starting at NoScripts() means Scripts() always has an object to return.
CompetitionRegistry::CompetitionRegistry(CWorld* world) : world_(world), scripts_(&NoScripts()) {}

CompetitionRegistry::~CompetitionRegistry() = default;

void CompetitionRegistry::SetScripts(CScriptAccess* scripts) {
    scripts_ = scripts != nullptr ? scripts : &NoScripts();
}

CDBCompetition* CompetitionRegistry::Add(std::unique_ptr<CDBCompetition> node) {
    if (!node) {
        return nullptr;
    }
    // registry_ is set while `node` still holds the pointer, before the move empties it.
    node->registry_ = this;
    // operator[] either creates an empty slot or returns the existing one. Assigning to an
    // existing slot frees the node it held.
    std::unique_ptr<CDBCompetition>& slot = nodes_[node->Id()];
    slot = std::move(node);
    return slot.get();
}

CDBCompetition* CompetitionRegistry::Find(CompetitionId id) const {
    const auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second.get();
}

std::unique_ptr<CDBCompetition> CompetitionRegistry::Remove(CompetitionId id) {
    const auto it = nodes_.find(id);
    if (it == nodes_.end()) {
        return nullptr;
    }
    std::unique_ptr<CDBCompetition> node = std::move(it->second);
    nodes_.erase(it);
    // The detached node no longer names a registry that has stopped holding it.
    node->registry_ = nullptr;
    return node;
}

bool CompetitionRegistry::Delete(CompetitionId id) {
    CDBCompetition* node = Find(id);
    if (node == nullptr) {
        return false;
    }
    // A self-link is skipped (other != node), so the node's own lists are never changed while they
    // are being iterated. The node is freed at the end anyway.
    for (CompetitionId source : node->Sources()) {
        if (CDBCompetition* other = Find(source); other != nullptr && other != node) {
            Erase(other->targets_, id);
        }
    }
    for (CompetitionId target : node->Targets()) {
        if (CDBCompetition* other = Find(target); other != nullptr && other != node) {
            Erase(other->sources_, id);
        }
    }
    // A prevId or nextId equal to the node's own id counts as no neighbour. This way a node linked
    // to itself is not spliced.
    CDBCompetition* prev = node->prevId == id ? nullptr : Find(node->prevId);
    CDBCompetition* next = node->nextId == id ? nullptr : Find(node->nextId);
    if (prev != nullptr) {
        prev->nextId = node->nextId;
    }
    if (next != nullptr) {
        next->prevId = node->prevId;
    }
    // The neighbours are spliced before the erase frees the node whose prevId and nextId they
    // copy.
    nodes_.erase(id);
    return true;
}

void CompetitionRegistry::Clear() {
    nodes_.clear();
}

bool CompetitionRegistry::Link(CompetitionId source, CompetitionId target) {
    if (source.IsNone() || target.IsNone()) {
        return false;
    }
    CDBCompetition* from = Find(source);
    CDBCompetition* to = Find(target);
    // Both sides are checked for room before either is changed. A link therefore never ends up on
    // one side only: if the target's sources list is full, the source's targets stay as they were
    // too.
    const bool fromNeeds = from != nullptr && !Contains(from->targets_, target);
    const bool toNeeds = to != nullptr && !Contains(to->sources_, source);
    if ((fromNeeds && !HasRoom(from->targets_)) || (toNeeds && !HasRoom(to->sources_))) {
        return false;
    }
    if (fromNeeds) {
        Append(from->targets_, target);
    }
    if (toNeeds) {
        Append(to->sources_, source);
    }
    return true;
}

void CompetitionRegistry::Unlink(CompetitionId source, CompetitionId target) {
    if (CDBCompetition* from = Find(source)) {
        Erase(from->targets_, target);
    }
    if (CDBCompetition* to = Find(target)) {
        Erase(to->sources_, source);
    }
}

void CompetitionRegistry::ClearTargets(CompetitionId id) {
    CDBCompetition* node = Find(id);
    if (node == nullptr) {
        return;
    }
    // The ids are copied first, because each Unlink erases from this node's own targets array and
    // shifts it.
    const std::vector<CompetitionId> targets(node->Targets().begin(), node->Targets().end());
    for (CompetitionId target : targets) {
        Unlink(id, target);
    }
}

void CompetitionRegistry::ClearSources(CompetitionId id) {
    CDBCompetition* node = Find(id);
    if (node == nullptr) {
        return;
    }
    // The list is copied for the same reason as in ClearTargets: Unlink shifts the node's sources
    // while they are being walked.
    const std::vector<CompetitionId> sources(node->Sources().begin(), node->Sources().end());
    for (CompetitionId source : sources) {
        Unlink(source, id);
    }
}

}  // namespace kadrex
