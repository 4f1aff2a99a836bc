#pragma once
// Every competition node of a world: the trees of the 206 countries and the international
// tree, in one ordered map from id to owned node. Links between nodes are ids; the registry
// keeps the two sides of every link mirrored (B among A's targets <=> A among B's sources)
// when links are made, cut or a node is deleted.

#include <map>
#include <memory>
#include <type_traits>

#include "competitions/competitionid.h"
#include "competitions/dbcompetition.h"

namespace kadrex {

class CBuildReportSink;

class CScriptAccess;
class CWorld;

class CompetitionRegistry {
public:
    using NodeMap = std::map<CompetitionId, std::unique_ptr<CDBCompetition>>;

    // `world` gives club numbering and country names to the node records; it may be null (club
    // references then pass unchanged).
    explicit CompetitionRegistry(CWorld* world = nullptr);
    CompetitionRegistry(const CompetitionRegistry&) = delete;
    CompetitionRegistry& operator=(const CompetitionRegistry&) = delete;
    ~CompetitionRegistry();

    CWorld* World() const { return world_; }
    void SetWorld(CWorld* world) { world_ = world; }
    // The script module (NoScripts() until one is attached). The registry does not own it.
    CScriptAccess& Scripts() const { return *scripts_; }
    void SetScripts(CScriptAccess* scripts);

    const NodeMap& Nodes() const { return nodes_; }
    size_t Size() const { return nodes_.size(); }

    // Takes the node under its id; a node already there with the same id is replaced (and
    // freed; links naming the id now reach the new node). Returns the node; nullptr for null.
    CDBCompetition* Add(std::unique_ptr<CDBCompetition> node);
    // The node, or nullptr for an absent id.
    CDBCompetition* Find(CompetitionId id) const;
    // The node when it is of class T, else nullptr.
    template <class T>
    T* FindAs(CompetitionId id) const {
        static_assert(std::is_base_of_v<CDBCompetition, T>);
        return dynamic_cast<T*>(Find(id));
    }
    // Takes the node out without touching any link, and hands it back.
    std::unique_ptr<CDBCompetition> Remove(CompetitionId id);
    // Deletes a node: its id leaves the targets of its sources and the sources of its
    // targets, its prevId and nextId neighbours are linked to each other, and it is freed.
    // False when there is no such node.
    bool Delete(CompetitionId id);
    // Frees every node.
    void Clear();

    // Adds `target` to the targets of `source` and `source` to the sources of `target`. Either
    // node may be absent (only the present side is changed). An existing link counts as
    // success. False, changing nothing, for a 0 id or when a list is full (10 ids).
    bool Link(CompetitionId source, CompetitionId target);
    // Removes both sides of the link (where present).
    void Unlink(CompetitionId source, CompetitionId target);
    // Cuts every link of the node in one direction, both sides.
    void ClearTargets(CompetitionId id);
    void ClearSources(CompetitionId id);

    // Where the league records of a master data build report themselves (the league-mapping
    // report); none outside a build.
    CBuildReportSink* reports = nullptr;

private:
    NodeMap nodes_;
    CWorld* world_;
    CScriptAccess* scripts_;
};

}  // namespace kadrex
