#pragma once
// Where the record writers of a master data build hand what the side reports list. The
// writers call it only in the pass that fills the buffer, so each event arrives once per
// build; what is made of it (which files, which lines) is the sink's business.

#include <string_view>

namespace kadrex {

class CCountry;
class CDBLeague;
struct CClub;

class CBuildReportSink {
public:
    virtual ~CBuildReportSink() = default;

    // The country's full record, before its clubs.
    virtual void Country(const CCountry& country) = 0;
    // A club record's start, its badge step with the badge name template it writes, its end.
    virtual void ClubStart(const CClub& club) = 0;
    virtual void ClubBadge(const CClub& club, std::string_view badgeTemplate) = 0;
    virtual void ClubEnd(const CClub& club) = 0;
    // A league record written with the league-mapping build flag.
    virtual void League(const CDBLeague& league) = 0;
};

}  // namespace kadrex
